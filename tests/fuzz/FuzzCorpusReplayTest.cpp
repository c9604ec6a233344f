// Every seed and every input a fuzz run once failed on (tests/fuzz/corpus/<target> and
// tests/fuzz/regressions/<target>), fed to the same entry points the fuzz targets use, in the
// ordinary build: what was mended stays mended without clang or a fuzzing run.
#include "FuzzEntryPoints.h"

#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::filesystem::path kFuzzFolder = std::filesystem::path(EXTRUDER_SOURCE_DIR) / "tests" / "fuzz";

// The shipped content file a loader's fuzzing starts from besides its corpus (scripts/fuzz
// copies it into the working corpus), read where it is instead of kept twice.
struct ShippedSeed {
    const char* target;
    const char* contentFile;
};
constexpr ShippedSeed kShippedSeeds[] = {{"board_content", "boards.json"}, {"mission_content", "missions.json"}};

std::vector<std::filesystem::path> InputsOf(const std::string& target) {
    std::vector<std::filesystem::path> files;
    for (const ShippedSeed& seed : kShippedSeeds)
        if (seed.target == target) files.push_back(std::filesystem::path(EXTRUDER_SOURCE_DIR) / "content" / seed.contentFile);
    for (const char* kind : {"corpus", "regressions"}) {
        const auto folder = kFuzzFolder / kind / target;
        if (!std::filesystem::is_directory(folder)) continue;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            if (entry.is_regular_file() && entry.path().filename() != "README.md") files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> TargetNames() {
    std::size_t count = 0;
    const fuzz::Target* targets = fuzz::Targets(count);
    std::vector<std::string> names;
    for (std::size_t i = 0; i < count; ++i) names.emplace_back(targets[i].name);
    return names;
}

class FuzzCorpusReplay : public ::testing::TestWithParam<std::string> {};

TEST_P(FuzzCorpusReplay, EveryKeptInputRunsThroughItsEntryPoint) {
    const fuzz::Target* target = fuzz::FindTarget(GetParam());
    ASSERT_NE(target, nullptr);
    const auto inputs = InputsOf(GetParam());
    // Each target starts from seeds in the tree; an empty folder would replay nothing.
    ASSERT_FALSE(inputs.empty()) << "no corpus for " << GetParam();
    engine::LogCapture quiet;
    for (const auto& file : inputs) {
        SCOPED_TRACE(file.string());
        target->run(Read(file));
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzCorpusReplay, ::testing::ValuesIn(TargetNames()),
                         [](const auto& info) { return info.param; });

// Every target has its dictionary beside its corpus, for the fuzz script.
TEST(FuzzCorpusReplayTree, EveryTargetHasASourceAndADictionary) {
    for (const std::string& name : TargetNames()) {
        EXPECT_TRUE(std::filesystem::exists(kFuzzFolder / "targets" / ("fuzz_" + name + ".cpp"))) << name;
        EXPECT_TRUE(std::filesystem::exists(kFuzzFolder / "dict" / (name + ".dict"))) << name;
    }
}

} // namespace
