/* Fills a 200 x 77 bitmap with clouds (texture style 13) and saves it as
 * C:\CLOUDS.BMP on the machine root. */
#include <stdio.h>
#include <string.h>

#include "dib.h"    /* DIB_SAVE */
#include "pnvtxr.h" /* TXR_ENGINEPROC, TXR_PARAMS */
#include "win16.h"  /* GlobalAlloc, BITMAPINFOHEADER, _lcreat, ... */

#define WIDTH 200
#define HEIGHT 77

int main(void) {
  const DWORD stride = (DWORD)PnvDibRowStride(WIDTH, 24);
  const DWORD pixel_bytes = stride * HEIGHT;
  /* Style 13, seed 4242; roughness 0 %, smoothing 45 %; the first colour
   * red, green, blue 15, 35, 80 % of full intensity, the second white;
   * brightness unchanged. The same words give the same picture anywhere. */
  const TXR_PARAMS params = {{13, 4242, 0, 45, 15, 35, 80, 100, 100, 100, 0}};
  HGLOBAL bitmap;
  BITMAPINFOHEADER* header;
  HFILE file;
  WORD saved;
  char host_path[260];

  /* 1. A movable block: the 40-byte header, no colour table, then the rows. */
  bitmap = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(BITMAPINFOHEADER) + pixel_bytes);
  if (bitmap == 0) return 1;
  header = (BITMAPINFOHEADER*)GlobalLock(bitmap);
  if (header == NULL) return 1;
  header->biSize = sizeof(BITMAPINFOHEADER);
  header->biWidth = WIDTH;
  header->biHeight = HEIGHT;
  header->biPlanes = 1;
  header->biBitCount = 24;
  header->biSizeImage = pixel_bytes; /* the engine ignores it; DIB_SAVE writes that many bytes */
  GlobalUnlock(bitmap);

  /* 2. The engine locks the block itself and may move it while it works:
   * it takes the address of the handle variable and writes the handle back. */
  if (TXR_ENGINEPROC(&bitmap, &params) != 1) {
    fprintf(stderr, "the engine refused the bitmap\n");
    if (bitmap != 0) GlobalFree(bitmap);
    return 1;
  }

  /* 3. The block is a packed DIB, which is what the DIB family writes. */
  file = _lcreat("C:\\CLOUDS.BMP", 0);
  if (file == HFILE_ERROR) {
    GlobalFree(bitmap);
    return 1;
  }
  saved = DIB_SAVE(file, bitmap);
  _lclose(file);
  GlobalFree(bitmap);
  if (!saved) return 1;

  if (PnvHostPathOf("C:\\CLOUDS.BMP", host_path, sizeof host_path) == 0) strcpy(host_path, "?");
  printf("saved C:\\CLOUDS.BMP as %s\n", host_path);
  return 0;
}
