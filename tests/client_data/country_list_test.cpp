/*
 * Checks that CountryName gives a fixed list of 231 names, with sample names at their indexes and
 * no empty or repeated name, and gives an empty name for any number outside 0 to 230.
 */
#include "client/shell/country_list.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace quilmar;

TEST(CountryList, HoldsTheFixedListInItsOrder)
{
    ASSERT_EQ(CountryCount, 231);
    const std::pair<int, const char*> known[] = {
        {0, "Afghanistan"},
        {7, "Antarctica"},
        {49, "Cote D'Ivoire"},
        {89, "Holy See (Vatican City State)"},
        {107, "Korea, North"},
        {146, "Netherlands Antilles"},
        {181, "Serbia and Montenegro"},
        {218, "United States"},
        {230, "Zimbabwe"},
    };
    for (const auto& [i, name] : known)
        EXPECT_EQ(CountryName(i), name) << i;

    std::set<std::string_view> names;
    for (int i = 0; i < CountryCount; ++i) {
        EXPECT_FALSE(CountryName(i).empty()) << i;
        // A failed insert means the name has already appeared earlier in the list.
        EXPECT_TRUE(names.insert(CountryName(i)).second) << CountryName(i);
    }
}

TEST(CountryList, NumbersOutsideTheListHaveNoName)
{
    for (const int i : {-1, 231, 255, 1 << 30})
        EXPECT_TRUE(CountryName(i).empty()) << i;
}
