#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace support {

/// An empty folder of a test's own, removed with all that it holds. Names are relative and ASCII.
class TempFolder {
public:
    TempFolder()
    {
        do
            m_path = std::filesystem::temp_directory_path() / std::to_string(std::random_device()());
        while (!std::filesystem::create_directory(m_path));
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }

    /// Absolute, with the system's separators.
    std::string Path() const { return m_path.string(); }
    std::string Path(std::string_view name) const { return (m_path / name).make_preferred().string(); }

    /// Creates the file and its folders, and answers its path.
    std::string Write(std::string_view name, std::string_view bytes) const
    {
        std::filesystem::create_directories((m_path / name).parent_path());
        std::ofstream(Path(name), std::ios::binary) << bytes;
        return Path(name);
    }

    /// Empty for a missing file.
    std::string Read(std::string_view name) const
    {
        std::ostringstream bytes;
        bytes << std::ifstream(Path(name), std::ios::binary).rdbuf();
        return bytes.str();
    }

    bool Has(std::string_view name) const { return std::filesystem::exists(m_path / name); }

    /// What lies directly in the folder, sorted.
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_path))
            names.push_back(entry.path().filename().string());
        std::ranges::sort(names);
        return names;
    }

private:
    std::filesystem::path m_path;
};

} // namespace support
