#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// An amount with one decimal and no leading zero below 1 (".5"), and "0" for nothing at all: how meters and countdowns
/// of the abilities read.
inline std::string oneDecimalText(float amount)
{
    if (amount == 0) return "0";
    std::string text = toText(amount, 1);
    if (text.starts_with("0.")) text.erase(0, 1);
    if (text.starts_with("-0.")) text.erase(1, 1);
    return text;
}

}
