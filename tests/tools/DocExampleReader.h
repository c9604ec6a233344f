#pragma once
// Finds the examples a guide marks as runnable: a fenced block whose info string is
// "sh runnable" (then "display" when it needs an X server, "exit=N" when it ends with N on
// purpose), optionally followed by an "output" block with what it prints. The README and every
// guide under docs/ are read.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

struct DocExample {
    std::string file;  // relative to the source tree, "docs/runner.md"
    int line = 0;      // of the opening fence
    std::string commands;
    bool hasOutput = false;
    std::string output;
    bool needsDisplay = false;
    int exitCode = 0;
};

// How a test names the example it runs: where it stands.
inline void PrintTo(const DocExample& example, std::ostream* out) { *out << example.file << ":" << example.line; }

class DocExampleReader {
public:
    static std::vector<std::filesystem::path> Guides(const std::filesystem::path& root) {
        std::vector<std::filesystem::path> files{"README.md"};
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(root / "docs", ec)) {
            if (entry.path().extension() == ".md") files.push_back(std::filesystem::relative(entry.path(), root));
        }
        std::sort(files.begin() + 1, files.end());
        return files;
    }

    static std::vector<DocExample> Read(const std::filesystem::path& root) {
        std::vector<DocExample> examples;
        for (const auto& file : Guides(root)) {
            std::ifstream in(root / file);
            std::vector<std::string> lines;
            for (std::string line; std::getline(in, line);) lines.push_back(line);
            ReadFile(file.string(), lines, examples);
        }
        return examples;
    }

private:
    static void ReadFile(const std::string& file, const std::vector<std::string>& lines, std::vector<DocExample>& examples) {
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (!lines[i].starts_with("```sh runnable")) continue;
            DocExample example;
            example.file = file;
            example.line = static_cast<int>(i) + 1;
            std::istringstream flags(lines[i].substr(3));
            for (std::string flag; flags >> flag;) {
                if (flag == "display") example.needsDisplay = true;
                if (flag.starts_with("exit=")) example.exitCode = std::stoi(flag.substr(5));
            }
            example.commands = Body(lines, i);
            std::size_t next = i + 1;
            while (next < lines.size() && lines[next].empty()) ++next;
            if (next < lines.size() && lines[next] == "```output") {
                example.hasOutput = true;
                example.output = Body(lines, next);
                i = next;
            }
            examples.push_back(example);
        }
    }

    // The text up to the closing fence; `at` is left on that fence.
    static std::string Body(const std::vector<std::string>& lines, std::size_t& at) {
        std::string body;
        for (++at; at < lines.size() && !lines[at].starts_with("```"); ++at) body += lines[at] + "\n";
        return body;
    }
};
