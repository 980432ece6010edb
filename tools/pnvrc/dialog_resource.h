// DIALOG statements, compiled to the Windows 3.1 dialog template (its layout
// is written down beside the platform's parser, platform/user/dialog_template.h).
//
//   name DIALOG options x, y, cx, cy
//     ( STYLE style | CAPTION "text" | MENU name | CLASS "name" | FONT points, "face" )*
//   BEGIN control* END
//
//   control := text-control "text", id, x, y, cx, cy [, style]
//            | EDITTEXT | LISTBOX | COMBOBOX | SCROLLBAR  id, x, y, cx, cy [, style]
//            | ICON name, id, x, y [, cx, cy [, style]]
//            | CONTROL text, id, class, style, x, y, cx, cy
//   text-control := LTEXT | RTEXT | CTEXT | PUSHBUTTON | DEFPUSHBUTTON | CHECKBOX | AUTOCHECKBOX
//                 | STATE3 | AUTO3STATE | RADIOBUTTON | AUTORADIOBUTTON | GROUPBOX
//
// Styles are lists (see read_style). The dialog's style is STYLE's, else
// WS_POPUP | WS_BORDER | WS_SYSMENU; CAPTION adds WS_CAPTION and FONT adds
// DS_SETFONT, wherever they stand. A control's style is WS_CHILD | WS_VISIBLE,
// its statement's default style (none for CONTROL) and the style written.
// CONTROL's class is a string, a registered class's name, or one of the
// words BUTTON EDIT STATIC LISTBOX SCROLLBAR COMBOBOX; these six, in either
// form and any case, are written as their class byte.
#pragma once

#include "resource_script.h"
#include "token_cursor.h"

namespace pnv::rc {

inline constexpr uint16_t kTypeDialog = 5;

// After "name DIALOG options": `statement` carries the name, memory options
// and place; the answer is the RT_DIALOG resource.
Resource read_dialog(TokenCursor& tokens, Resource statement);

}  // namespace pnv::rc
