#pragma once
#include "platform/reflection/Type.h"
#include "platform/storage/internal/NrbfDocument.h"

// Between object streams and reflected values.

namespace Torvane::Nrbf {

inline constexpr std::string_view gameLibrary = "Torvane, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
inline constexpr std::string_view listClassName = "System.Collections.Generic.List`1";

/// False for references, events and the like, which are left out of streams.
bool isStorable(const Type& type);

/// What streams call a record or enumeration: `outer::inner` is "outer+inner".
std::string streamNameOf(const Type& type);

/// `root` is a record or a list.
Document toDocument(Argument root);

/// Builds only what `type` declares. Members that the stream lacks keep their values; those that the type lacks are
/// passed over. Throws Error.
void fromDocument(const Document& document, const Type& type, void* destination);

}
