#pragma once

// The class library's colour-to-text conversion, as outline reports show
// colours.

#include <string>

#include "platform/Graphics.h"

// The identifier of a standard or system colour ("clBlack", "clBtnFace",
// "clNone"...) when the value is one, otherwise "$" followed by the value as
// eight upper-case hexadecimal digits.
std::string ColorToString(TColor aColour);
