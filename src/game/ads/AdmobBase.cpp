/*
 * Rules out devices that run Android 8.1.0 with under 1024 megabytes of memory.
 */
#include "game/ads/AdmobBase.h"

namespace Torvane {

bool AdmobBase::IsValidSDK() const
{
    const std::string system = Services::device().operatingSystem();
    return !(system.substr(0, 16) == "Android OS 8.1.0" && Services::device().memoryMegabytes() < 1024);
}

}
