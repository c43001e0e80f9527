/*
 * Keeps the settings in memory, in a map sorted by key, and mirrors them in a text file in the
 * data folder. The free functions reach the one `Store` of the current `World`, so they need a
 * current world. The store reads its file when it is made; after that, reads are answered from
 * memory. A setter only marks the store as changed, and the mark is cleared when `save` has
 * written the whole file, be it from the end of a frame, the destructor or a direct call. A write
 * that fails leaves the mark set, so that it is tried again.
 */
#include "platform/storage/Preferences.h"

#include "platform/base/Strings.h"
#include "platform/math/toText.h"
#include "platform/scene/Time.h"
#include "platform/scene/World.h"
#include "platform/storage/Files.h"

#include <iomanip>
#include <sstream>
#include <variant>

namespace Torvane::Preferences {

namespace {

using Setting = std::variant<int, float, std::string>;
using Settings = std::map<std::string, Setting, std::less<>>;

/// A dragged slider changes its preference every frame, and each save waits for the disk.
constexpr float secondsBetweenSaves = 1;

// The file has an entry a line: int "LevelUnlock" "3"

void writeEntry(std::ostream& file, std::string_view type, const std::string& key, const std::string& value)
{
    // Quoting escapes the quotes and backslashes inside a text, so a key or value with spaces,
    // quotes or line breaks comes back whole through the same `std::quoted` in `decode`.
    file << type << ' ' << std::quoted(key) << ' ' << std::quoted(value) << '\n';
}

std::string encode(const Settings& settings)
{
    std::ostringstream file;
    for (const auto& [key, setting] : settings) {
        if (const auto* whole = std::get_if<int>(&setting)) writeEntry(file, "int", key, toText(*whole));
        if (const auto* real = std::get_if<float>(&setting)) writeEntry(file, "float", key, toText(*real));
        if (const auto* text = std::get_if<std::string>(&setting)) writeEntry(file, "string", key, *text);
    }
    return file.str();
}

/// Nothing for "nan" or "inf", which no setting means.
std::optional<float> finiteFloat(std::string_view text)
{
    const std::optional<float> real = Strings::toFloat(text);
    return real && std::isfinite(*real) ? real : std::nullopt;
}

// An unknown type gives nothing, just as a value that does not parse does, and `decode` then
// counts the entry as unreadable.
std::optional<Setting> decodeSetting(std::string_view type, const std::string& text)
{
    if (type == "int") return Strings::toInt(text);
    if (type == "float") return finiteFloat(text);
    if (type == "string") return text;
    return std::nullopt;
}

/// Keeps every entry that it can read. Tells whether that was all of them.
bool decode(const std::string& bytes, Settings& settings)
{
    std::istringstream file(bytes);
    bool intact = true;
    for (std::string type, key, text; file >> type;) {
        // A bad value costs only its own entry: after int "A" "x" the reading goes on with the
        // next one. An entry that breaks off, such as int "A" at the end of the file, puts the
        // stream in its failed state, which also ends the loop.
        const bool complete = static_cast<bool>(file >> std::quoted(key) >> std::quoted(text));
        if (const std::optional<Setting> setting = complete ? decodeSetting(type, text) : std::nullopt) {
            // When a key occurs twice, the later entry wins.
            settings[key] = *setting;
        } else {
            intact = false;
        }
    }
    return intact;
}

class Store : public System {
public:
    Store()
    {
        if (Files::folderExists(path_))
            Log::warning("WARNING: {} is a folder, not a file, so no preference is read or kept", path_);
        if (!Files::exists(path_)) return;

        const std::optional<std::string> bytes = Files::read(path_);
        if (bytes && decode(*bytes, settings_)) return;
        Files::keepAside(path_, "some entries cannot be read");
        // The damaged file has been renamed, so the entries that were read are now only in memory.
        // Marking them as changed makes the next save write them to a new file.
        changed_ = true;
    }

    ~Store() override { save(); }

    void endFrame() override
    {
        // After a save at 10.0 s, a change at 10.2 s waits for the first frame that ends at 11.0 s
        // or later.
        if (!changed_ || Time::realNow() < nextSaveTime_) return;
        // Set before the save and whatever its outcome, so a disk that refuses writes is tried
        // once a second and not every frame.
        nextSaveTime_ = Time::realNow() + secondsBetweenSaves;
        save();
    }

    // The pointer leads into the map: it holds while other keys come and go, but not after this
    // key is removed.
    const Setting* find(std::string_view key) const
    {
        const auto found = settings_.find(key);
        return found == settings_.end() ? nullptr : &found->second;
    }

    void set(std::string_view key, Setting setting)
    {
        // Setting an equal value again causes no write. Variants of different types are unequal,
        // so a float 1 does replace an int 1.
        if (const Setting* old = find(key); old && *old == setting) return;
        settings_[std::string(key)] = std::move(setting);
        changed_ = true;
    }

    void remove(std::string_view key) { changed_ |= settings_.erase(std::string(key)) > 0; }

    void removeAll()
    {
        // Must look before the map is cleared; removing nothing from an empty store causes no
        // write.
        changed_ |= !settings_.empty();
        settings_.clear();
    }

    const std::string& path() const { return path_; }

    bool save()
    {
        // With no changes pending this succeeds without touching the disk.
        if (changed_) changed_ = !Files::write(path_, encode(settings_));
        return !changed_;
    }

private:
    const std::string path_ = Files::dataFolder() + "/preferences.txt";
    Settings settings_;
    bool changed_ = false;
    float nextSaveTime_ = 0;
};

Store& store()
{
    return World::current().system<Store>();
}

// `std::get_if` gives null for a null pointer too, so a missing key and a value of another type
// look the same to the caller.
template <class T> const T* find(std::string_view key)
{
    return std::get_if<T>(store().find(key));
}

std::string describe(const Setting& setting)
{
    if (const auto* whole = std::get_if<int>(&setting)) return toText(*whole);
    if (const auto* real = std::get_if<float>(&setting)) return toText(*real);
    return fmt::format("\"{}\"", Strings::excerpt(std::get<std::string>(setting)));
}

/// A value that a ranged read cannot take is forgotten, so that the file no longer holds it and the next read does
/// not warn again.
void refuse(std::string_view key, const Setting& setting, std::string_view why, std::string_view fallback)
{
    // The warning has to come before the removal, since `setting` refers to the entry in the store
    // that the removal destroys.
    Log::warning("WARNING: the preference {} of {} is {}, {}; it is taken as {}", key, store().path(),
                 describe(setting), why, fallback);
    store().remove(key);
}

}

int getInt(std::string_view key, int fallback)
{
    const int* value = find<int>(key);
    return value ? *value : fallback;
}

float getFloat(std::string_view key, float fallback)
{
    // A whole number beyond 16777216 may be rounded here: 16777217 reads as 16777216.
    if (const int* whole = find<int>(key)) return static_cast<float>(*whole);
    const float* value = find<float>(key);
    return value ? *value : fallback;
}

std::string getString(std::string_view key, std::string_view fallback)
{
    const std::string* value = find<std::string>(key);
    return value ? *value : std::string(fallback);
}

// Both bounds are allowed values, and the fallback is not checked against them. With 12 stored, a
// read with fallback 5 from 1 to 10 gives 5 and drops the entry. A stored float is refused even
// when it is whole, such as 2.0.
int getInt(std::string_view key, int fallback, int least, int most)
{
    const Setting* setting = store().find(key);
    if (!setting) return fallback;
    const int* value = std::get_if<int>(setting);
    if (value && *value >= least && *value <= most) return *value;
    refuse(key, *setting, value ? fmt::format("outside {} to {}", least, most) : "not a whole number",
           toText(fallback));
    return fallback;
}

float getFloat(std::string_view key, float fallback, float least, float most)
{
    const Setting* setting = store().find(key);
    if (!setting) return fallback;
    // Needed beside the range check: for a text, `getFloat` gives the fallback, which may well lie
    // in the range and would pass for a stored value.
    const bool number = !std::holds_alternative<std::string>(*setting);
    const float value = getFloat(key, fallback);
    if (number && value >= least && value <= most) return value;
    refuse(key, *setting, number ? fmt::format("outside {} to {}", toText(least), toText(most)) : "not a number",
           toText(fallback));
    return fallback;
}

void setInt(std::string_view key, int value)
{
    store().set(key, value);
}

void setFloat(std::string_view key, float value)
{
    // `decode` rejects such a value, so storing it would make the file count as damaged at the
    // next start.
    if (std::isfinite(value)) return store().set(key, value);
    Log::warning("WARNING: the preference {} cannot be {}; it keeps its value", key, toText(value));
}

void setString(std::string_view key, std::string_view value)
{
    store().set(key, std::string(value));
}

// The order decides the type: "3" becomes an int, "3.5" a float, and what is neither a text. A
// float tried first would take the whole numbers as well.
void setFromText(std::string_view key, std::string_view text)
{
    if (const std::optional<int> whole = Strings::toInt(text)) return setInt(key, *whole);
    if (const std::optional<float> real = Strings::toFloat(text)) return setFloat(key, *real);
    setString(key, text);
}

bool has(std::string_view key)
{
    return store().find(key) != nullptr;
}

void remove(std::string_view key)
{
    store().remove(key);
}

void removeAll()
{
    store().removeAll();
}

bool save()
{
    return store().save();
}

}
