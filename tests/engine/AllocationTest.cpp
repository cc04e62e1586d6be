// The strength computation runs once per diagnosis on the hot path; it must
// not touch the heap. Counting replaces the global operator new of this test
// program only.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "HandSetChart.h"

namespace {
thread_local long allocations = 0;
}

void* operator new(std::size_t n) {
    ++allocations;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace zevavir {
namespace {

TEST(Allocation, SetgogyoAllocatesNothing) {
    Tmandata chart = test::handSetChart({1, 1, 3, 3, 5, 5, 7, 9, 5});
    const long before = allocations;
    setgogyo(chart);
    EXPECT_EQ(allocations, before);
    EXPECT_EQ(chart.goryoku[1], 4);  // it did run
}

}  // namespace
}  // namespace zevavir
