#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// An amount in the form "##.0": one decimal and no leading zero below 1 (".5"), and "0" for nothing at all. The
/// abilities' meters and countdowns read so.
inline std::string oneDecimalText(float amount)
{
    if (amount == 0) return "0";
    std::string text = toText(amount, 1);
    if (text.starts_with("0.")) text.erase(0, 1);
    if (text.starts_with("-0.")) text.erase(1, 1);
    return text;
}

}
