// LB_DIR: the list box's side of directory listings.
#include "list_box.h"

namespace pnv::user::controls {

LRESULT list_box_directory(HWND list, UINT attributes, LPCSTR pattern) {
  (void)list;
  (void)attributes;
  (void)pattern;
  return LB_ERR;
}

}  // namespace pnv::user::controls
