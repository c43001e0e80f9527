#pragma once
#include "weapons/projectiles/projectileInfo.h"

namespace Torvane {

/// The records of one shooter's projectiles. A record that no projectile holds any longer is set back to the defaults
/// and handed out again, so that steady fire allocates none once there are as many as the shots in flight.
class projectileRecords {
public:
    /// A record with the defaults, held by nobody else.
    Shared<projectileInfo> next()
    {
        for (const Shared<projectileInfo>& record : records_) {
            if (record.ownerCount() != 1) continue;
            // Assigned from a copy of the defaults, so that its lists keep their room.
            static const projectileInfo defaults;
            *record = defaults;
            return record;
        }
        records_.push_back(makeShared<projectileInfo>());
        return records_.back();
    }

    /// Makes records ahead, up to `count` in all, so that as many shots in a row allocate none.
    void prepare(int count)
    {
        records_.reserve(static_cast<size_t>(std::max(count, 0)));
        while (static_cast<int>(records_.size()) < count) records_.push_back(makeShared<projectileInfo>());
    }

private:
    std::vector<Shared<projectileInfo>> records_;
};

}
