// GRILO_SEED: which texts fix the generator's seed and which leave the tick count alone.
#include "shell/seed_from_environment.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "puzzle/tick_count.h"

namespace {

struct SeedCase {
    const char* name;                    // the case's name in the test list
    const char* text;                    // GRILO_SEED's value, or null when unset
    std::optional<std::uint32_t> fixed;  // the seed it installs, or none
};

class SeedFromEnvironment : public ::testing::TestWithParam<SeedCase> {
  protected:
    void TearDown() override {
        unsetenv(seedVariable);
        setTickSource({});
    }
};

TEST_P(SeedFromEnvironment, InstallsOnlyAWholeNumberInRange) {
    const SeedCase& seedCase = GetParam();
    // A source no system clock gives, to tell "left alone" from "replaced".
    setTickSource([] { return 777u; });
    if (seedCase.text != nullptr) {
        setenv(seedVariable, seedCase.text, 1);
    } else {
        unsetenv(seedVariable);
    }
    useSeedFromEnvironment();
    EXPECT_EQ(tickCount(), seedCase.fixed.value_or(777u));
    EXPECT_EQ(tickCount(), seedCase.fixed.value_or(777u)) << "the seed must not move on";
}

INSTANTIATE_TEST_SUITE_P(Texts, SeedFromEnvironment,
                         ::testing::Values(SeedCase{"One", "1", 1u}, SeedCase{"Zero", "0", 0u},
                                           SeedCase{"Largest", "4294967295", 4294967295u},
                                           SeedCase{"Unset", nullptr, std::nullopt},
                                           SeedCase{"Empty", "", std::nullopt},
                                           SeedCase{"TooLarge", "4294967296", std::nullopt},
                                           SeedCase{"Negative", "-1", std::nullopt},
                                           SeedCase{"TrailingLetter", "12x", std::nullopt},
                                           SeedCase{"LeadingSpace", " 5", std::nullopt}),
                         [](const ::testing::TestParamInfo<SeedCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
