#pragma once

// Preferences, files, save records and dates. See docs/storage.md.

#include "platform/storage/DateTime.h"
#include "platform/storage/FileTransaction.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/RecordFile.h"
