// What the file benchmarks share: a folder of their own for their files, a record file of
// typical rows, and the process's peak memory.
#pragma once

#include "common/number_text.h"
#include "recorder/record_file.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace vantrel {

// The folder of the benchmark's files, removed when the process ends: every repetition of
// every benchmark finds it in place.
inline std::string benchFolder() {
    struct Folder {
        std::string path;
        Folder()
            : path((std::filesystem::temp_directory_path() / ("vantrel-bench-" + std::to_string(::getpid())))
                       .string()) {
            std::filesystem::create_directories(path);
        }
        ~Folder() {
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
    };
    static const Folder folder;
    return folder.path;
}

// Saves a record file of `rows` typical rows (a base, exponent 3, the power) at `path`. It is
// made in a child process, so that making it leaves nothing in this one's memory.
inline void makeTypicalRecordFile(const std::string& path, int rows, const std::string& title) {
    const pid_t child = ::fork();
    if (child == 0) {
        try {
            RecordTable table;
            table.setRowCount(rows + 1);
            table.numberRows(1, rows + 1);
            for (int row = 1; row <= rows; ++row) {
                const double base =
                    static_cast<double>(static_cast<long long>(row) * 7919 % 100000) / 100.0 + 0.5;
                table.setCell(1, row, formatNumber(base));
                table.setCell(2, row, "3");
                table.setCell(3, row, formatNumber(Power(base, 3)));
            }
            saveRecordFile(path, table, DocumentProperties{title, "", "", "基准"});
        } catch (const std::exception& failure) {
            std::fprintf(stderr, "cannot make %s: %s\n", path.c_str(), failure.what());
            ::_exit(1);
        }
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) std::abort();
}

// The peak resident size of the process, in MB: since it started, or since resetPeak.
inline double peakMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

// Lets peakMegabytes measure from now on.
inline void resetPeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

} // namespace vantrel
