// MENU statements, compiled to the Windows 3.1 menu template (its layout is
// written down beside the platform's parser, platform/user/menu_template.h).
//
//   name MENU options BEGIN item+ END
//   item   := MENUITEM "text", id [[,] option]*
//           | MENUITEM SEPARATOR
//           | POPUP "text" [[,] option]* BEGIN item+ END
//   option := CHECKED | GRAYED | INACTIVE | MENUBREAK | MENUBARBREAK | HELP
//
// The options are the MF_ flags MF_CHECKED, MF_GRAYED, MF_DISABLED,
// MF_MENUBREAK, MF_MENUBARBREAK and MF_HELP; a separator is an item with
// no options, id 0 and no text. A menu or pop-up without items cannot be
// written in the layout (its last item carries the end mark), so it is an
// error.
#pragma once

#include "resource_script.h"
#include "token_cursor.h"

namespace pnv::rc {

inline constexpr uint16_t kTypeMenu = 4;

// After "name MENU options": `statement` carries the name, memory options and
// place; the answer is the RT_MENU resource.
Resource read_menu(TokenCursor& tokens, Resource statement);

}  // namespace pnv::rc
