#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Writes its life into a journal, and lets a test act from inside each callback.
class LifeProbe : public Component {
public:
    static inline PerWorld<std::vector<std::string>> journal;

    Event<> whenCreated;
    Event<> whenUpdated;
    Event<> whenDestroyed;

protected:
    void onCreate() override
    {
        note("create");
        whenCreated();
    }
    void onEnable() override { note("enable"); }
    void onStart() override { note("start"); }
    void onPhysicsStep() override { note("step"); }
    void onUpdate() override
    {
        whenUpdated();
        note("update");
    }
    void onLateUpdate() override { note("late"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override
    {
        note("destroy");
        whenDestroyed();
    }

private:
    void note(std::string_view what) { journal->push_back(fmt::format("{} {}", name(), what)); }
};

class ProbeSettings : public Asset {
public:
    float speed = 1;
    List<std::string> words;
};

/// Counts the moves that reach its object.
class MoveCounter : public Component {
public:
    int moves = 0;

protected:
    void onTransformMoved() override { ++moves; }
};

/// Writes each move that reaches it into a journal under its label, and lets a test act from inside the callback.
class MoveHook : public Component {
public:
    static inline std::vector<std::string> heard;
    static inline std::function<void(MoveHook&)> whenHeard;

    std::string label;

protected:
    void onTransformMoved() override
    {
        heard.push_back(label);
        if (whenHeard) whenHeard(*this);
    }
};

/// Has a field of each kind that asset files and clones must handle.
class DataProbe : public Component {
public:
    enum class Mood { calm, friend_ };

    struct Entry {
        std::string Name;
        int amount = 5;
        Ref<SceneObject> where;
    };
    struct Limits {
        float top = 1;
        int steps = 0;
    };

    float number = 1;
    int count = 0;
    std::string text;
    Tag wantedTag;
    Mood mood = Mood::calm;
    Vec3 offset;
    Color color;
    LayerMask mask;
    Ref<SceneObject> target;
    Ref<DataProbe> other;
    Ref<ProbeSettings> settings;
    List<Shared<Entry>> entries;
    Shared<Entry> currentEntry;
    Limits limits;
    Event<> plain;
    Event<float> withNumber;
    Event<int, float> withBoth;
    Event<Ref<SceneObject>> withObject;

    void take() { text += "()"; }
    void take(float value) { text += fmt::format("(float {})", value); }
    void take(const std::string& value) { text += fmt::format("(text {})", value); }
    void take(Ref<SceneObject> value) { text += fmt::format("(object {})", value->name()); }
    void takeBoth(int first, float second) { text += fmt::format("({} {})", first, second); }
    void increase() { ++count; }
    void bake() { text += fmt::format("(baked {} {})", entries.size(), isPlaying() || isCreated()); }
    void countParts() { text += fmt::format("(parts {})", getComponentsInChildren<DataProbe>().size()); }
};

}
