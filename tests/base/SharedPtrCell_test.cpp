#include "base/SharedPtrCell.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace base {
namespace {

// Readers see one whole value or another while writers replace it (ThreadSanitizer's CI pass
// checks the locking too).
TEST(SharedPtrCellTest, ReadersSeeWholeValuesWhileWritersReplaceThem) {
    struct Pair {
        int a, b;
    };
    SharedPtrCell<const Pair> cell(std::make_shared<const Pair>(Pair{0, 0}));
    std::atomic<bool> torn{false};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < 2000; ++i) {
                if (t % 2) {
                    cell.store(std::make_shared<const Pair>(Pair{i, i}));
                } else {
                    auto p = cell.load();
                    if (!p || p->a != p->b) torn = true;
                }
            }
        });
    }
    for (auto& thread : threads) thread.join();
    EXPECT_FALSE(torn);
}

// The value a store replaces goes after the lock is given back: its destructor may use the cell.
TEST(SharedPtrCellTest, AReplacedValueIsReleasedOutsideTheLock) {
    struct ReadsOnDestruction;
    SharedPtrCell<ReadsOnDestruction> cell;
    bool sawTheNewValue = false;
    struct ReadsOnDestruction {
        SharedPtrCell<ReadsOnDestruction>* cell;
        bool* sawTheNewValue;
        ~ReadsOnDestruction() { *sawTheNewValue = cell->load() == nullptr; }  // a deadlock under the lock
    };
    cell.store(std::make_shared<ReadsOnDestruction>(ReadsOnDestruction{&cell, &sawTheNewValue}));
    cell.store(nullptr);
    EXPECT_TRUE(sawTheNewValue);

    SharedPtrCell<int> number(std::make_shared<int>(2));
    EXPECT_EQ(*number.exchange(std::make_shared<int>(3)), 2);
    EXPECT_EQ(*number.load(), 3);
}

}  // namespace
}  // namespace base
