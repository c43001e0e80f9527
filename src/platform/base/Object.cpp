#include "platform/base/Object.h"

#include "platform/reflection/ClassInfo.h"
#include "platform/reflection/internal/registry.h"

#include <algorithm>

namespace Torvane {
namespace {

uint32_t firstFreeSlot = 0;

}

// Slot 0 stays empty: it is what a default handle looks at, even before there is any object.
RefBase::Slot RefBase::emptySlot_{};
RefBase::Slot* RefBase::slots_ = &emptySlot_;

std::vector<RefBase::Slot>& Object::slotTable()
{
    // Never freed, as handles are still read while statics are destroyed.
    static auto& table = *new std::vector<RefBase::Slot>(1);
    return table;
}

Object::Object()
{
    std::vector<RefBase::Slot>& table = slotTable();
    if (firstFreeSlot != 0) {
        self_.index_ = std::exchange(firstFreeSlot, table[firstFreeSlot].nextFree);
    } else {
        self_.index_ = static_cast<uint32_t>(table.size());
        table.emplace_back();
        RefBase::slots_ = table.data();
    }
    RefBase::Slot& slot = RefBase::slots_[self_.index_];
    slot.object = this;
    self_.generation_ = slot.generation;
}

Object::~Object()
{
    expire();
}

void Object::makeRoom(size_t count)
{
    std::vector<RefBase::Slot>& table = slotTable();
    if (table.capacity() - table.size() >= count) return;
    table.reserve(table.size() + count);
    RefBase::slots_ = table.data();
}

void Object::expire()
{
    if (!isAlive()) return;

    RefBase::Slot& slot = RefBase::slots_[self_.index_];
    slot.object = nullptr;
    ++slot.generation;
    slot.nextFree = std::exchange(firstFreeSlot, self_.index_);
}

void Object::takeIdentityOf(Object& other)
{
    expire();
    self_ = std::exchange(other.self_, {});
    RefBase::slots_[self_.index_].object = this;
}

const ClassInfo& Object::findClassInfo() const
{
    class_ = &classOf(typeid(*this), nullptr);
    return *class_;
}

bool Object::is(const ClassInfo& wanted) const
{
    using enum ClassInfo::Kinship;

    auto& answers = classInfo().kinship_;
    const size_t index = wanted.index();
    // Room for every class at once: grown a class at a time, the answers would allocate at the first question about
    // each new kind of thing, in the middle of play.
    if (index >= answers.size()) answers.resize(std::max(index + 1, knownClassCount()));
    if (answers[index] == unknown) {
        if (!wanted.isInstance_) return &wanted == &classInfo();
        answers[index] = wanted.isInstance_(*this) ? yes : no;
    }
    return answers[index] == yes;
}

}
