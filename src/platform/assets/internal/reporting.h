#pragma once
#include "platform/assets/Yaml.h"
#include "platform/base/Log.h"

namespace Torvane {

/// Gives a failure the node's file and line, unless it has its own already.
template <class Work> decltype(auto) blamedOn(const YamlNode& node, Work&& work)
{
    try {
        return work();
    } catch (const AssetError&) {
        throw;
    } catch (const std::exception& cause) {
        node.fail(cause.what());
    }
}

/// Logs a failure and goes on, so that one load shows every mistake.
template <class Work> void reportedAt(const YamlNode& node, Work&& work)
{
    try {
        blamedOn(node, work);
    } catch (const AssetError& error) {
        Log::fault(error.what());
    }
}

}
