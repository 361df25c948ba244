#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace vx {

// An empty folder of the test's own, removed with everything in it. It reaches its files through the
// standard library, so it can be used to check the module's own file code. Names are relative to the folder,
// may have several levels with "/" between them, and are ASCII.
class CTemporaryFolder {
public:
    CTemporaryFolder() {
        std::random_device random;
        do {
            m_path = std::filesystem::temp_directory_path() / ("vx-test-" + std::to_string(random()));
        } while (!std::filesystem::create_directory(m_path));
    }
    CTemporaryFolder(const CTemporaryFolder&) = delete;
    CTemporaryFolder& operator=(const CTemporaryFolder&) = delete;
    ~CTemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }

    std::wstring GetPath() const { return m_path.wstring(); }
    std::wstring GetPath(std::string_view name) const { return Resolve(name).wstring(); }

    void MakeFolder(std::string_view name) const { std::filesystem::create_directories(Resolve(name)); }
    void Remove(std::string_view name) const { std::filesystem::remove_all(Resolve(name)); }

    // Makes the folders on the way.
    void Write(std::string_view name, std::string_view bytes) const {
        std::filesystem::create_directories(Resolve(name).parent_path());
        std::ofstream(Resolve(name), std::ios::binary) << bytes;
    }

    // Empty when there is no such file.
    std::string Read(std::string_view name) const {
        std::ostringstream bytes;
        bytes << std::ifstream(Resolve(name), std::ios::binary).rdbuf();
        return bytes.str();
    }

    // The names of the files and folders in one level, sorted.
    std::vector<std::string> List(std::string_view folder = ".") const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(Resolve(folder)))
            names.push_back(entry.path().filename().string());
        std::ranges::sort(names);
        return names;
    }

    // Every file at any depth, by its name.
    using Files = std::map<std::string, std::string>;
    Files ReadAll() const {
        Files files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(m_path)) {
            const std::string name = entry.path().lexically_relative(m_path).generic_string();
            if (entry.is_regular_file()) files[name] = Read(name);
        }
        return files;
    }

    // Leaves these files and no others.
    void Restore(const Files& files) const {
        const Files present = ReadAll();
        for (const auto& [name, bytes] : present)
            if (!files.contains(name)) Remove(name);
        for (const auto& [name, bytes] : files)
            if (!present.contains(name) || present.at(name) != bytes) Write(name, bytes);
    }

private:
    std::filesystem::path Resolve(std::string_view name) const { return (m_path / name).make_preferred(); }

    std::filesystem::path m_path;
};

}  // namespace vx
