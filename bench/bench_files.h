// What the file benchmarks share: a folder of their own for their files, and the process's
// peak memory.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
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
