// Drawing the credits: the balloon and its frames, the lines to the text
// box, the text, the side figures and the blinking grip.
#pragma once

#include "credits_state.h"

namespace pnv::utl::screens {

void paint_credits(HDC dc, CreditsState& s);
// The part of the figure where the frames differ (its lower right quarter).
RECT figure_changing_part(const CreditsState& s);
// The figure, its lines and the text box: what moves together.
RECT moving_part(const CreditsState& s);
// While the button is held: a checker of yellow and red pixels over the
// changing part, shifting each tick so that it blinks.
void paint_grip(HWND window, const CreditsState& s);

}  // namespace pnv::utl::screens
