/* A host program on the installed libraries, the way the suite's programs
 * use them: a texture fill of a movable global block through the engine, a
 * number through the formatting engine and, when it is built with its own
 * resource script, a text from its string table. It prints what it got;
 * the test compares that with what the libraries must answer. */
#include <stdio.h>
#include <string.h>

#include "format.h"
#include "pnvtxr.h"
#include "win16.h"

#define CHECK(cond)                                              \
  do {                                                           \
    if (!(cond)) {                                               \
      fprintf(stderr, "%s:%d: %s\n", __FILE__, __LINE__, #cond); \
      return 1;                                                  \
    }                                                            \
  } while (0)

#ifdef HOST_RESOURCES
#include "host_ids.h"
PNV_DECLARE_RESOURCES(host);
#endif

/* FNV-1a over the pixel rows: the engine gives the same bytes everywhere. */
static DWORD pixel_hash(const BYTE* bytes, DWORD count) {
  DWORD hash = 2166136261u;
  DWORD i;
  for (i = 0; i < count; ++i) hash = (hash ^ bytes[i]) * 16777619u;
  return hash;
}

static int fill_texture(void) {
  const LONG width = 64, height = 48;
  const DWORD stride = PnvDibRowStride(width, 24);
  HGLOBAL bitmap = GlobalAlloc(GMEM_MOVEABLE, 40 + stride * height);
  BITMAPINFOHEADER* h;
  const BYTE* pixels;
  DWORD i, differing = 0;
  /* style 13: seed, roughness %, smoothing %, colour 1 (r, g, b %), colour 2, brightness */
  TXR_PARAMS p = {{13, 42, 40, 50, 0, 0, 60, 100, 100, 100, 0}};

  CHECK(bitmap != 0);
  h = (BITMAPINFOHEADER*)GlobalLock(bitmap);
  CHECK(h != NULL);
  memset(h, 0, 40 + stride * height);
  h->biSize = 40;
  h->biWidth = width;
  h->biHeight = height;
  h->biPlanes = 1;
  h->biBitCount = 24;
  GlobalUnlock(bitmap);

  CHECK(TXR_ENGINEPROC(&bitmap, &p) == 1);
  /* The engine may have reallocated the block: the handle it wrote back is the one to use. */
  CHECK(bitmap != 0);
  h = (BITMAPINFOHEADER*)GlobalLock(bitmap);
  CHECK(h != NULL);
  CHECK(h->biWidth == width && h->biHeight == height && h->biBitCount == 24);
  CHECK(GlobalSize(bitmap) >= 40 + stride * height);
  pixels = (const BYTE*)h + 40;
  for (i = 3; i < stride * height; ++i) differing += pixels[i] != pixels[i % 3];
  CHECK(differing > 0); /* a texture, not a flat fill */
  printf("texture 13 %ldx%ld %08lx\n", (long)width, (long)height, (unsigned long)pixel_hash(pixels, stride * height));
  GlobalUnlock(bitmap);
  CHECK(GlobalFree(bitmap) == 0);
  return 0;
}

static int format_number(void) {
  char text[64];
  const double value = 1234.5;
  HFMTTABLE table;
  FMTID id;

  CHECK(FMTFORMATINIT() == 1);
  table = FMTFORMATTABLE_CTOR();
  CHECK(table != 0);
  CHECK(FMTADDDEFAULTFORMATS(table, 0) == 1);
  id = FMTLOADFORMATSTRING(table, "#,##0.00");
  CHECK(id != 0);
  CHECK((size_t)FMTFORMATDOUBLE(table, &value, id, text, sizeof text) == strlen(text));
  printf("format #,##0.00 %s\n", text);
  FMTFORMATTABLE_DTOR(table);
  CHECK(FMTFORMATSHUTDOWN() == 1);
  return 0;
}

#ifdef HOST_RESOURCES
static int load_text(void) {
  char text[64];
  HINSTANCE instance = PNV_RESOURCE_HOOK(host)("HOST");
  CHECK(instance != 0);
  CHECK(LoadString(instance, IDS_HOST_GREETING, text, sizeof text) > 0);
  printf("resource %s\n", text);
  return 0;
}
#endif

int main(void) {
  if (fill_texture() != 0) return 1;
  if (format_number() != 0) return 1;
#ifdef HOST_RESOURCES
  if (load_text() != 0) return 1;
#endif
  return 0;
}
