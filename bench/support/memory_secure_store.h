#pragma once

#include <quenvale/host_api.h>

#include <map>
#include <string>

namespace bf::bench {

// The host's secure store for a benchmark: a map in memory.
class MemorySecureStore final : public host::SecureStore {
public:
    bool read(const std::string &key, std::string *value) override
    {
        auto it = m_entries.find(key);
        if (it == m_entries.end())
            return false;
        *value = it->second;
        return true;
    }
    void write(const std::string &key, const std::string &value) override { m_entries[key] = value; }
    void remove(const std::string &key) override { m_entries.erase(key); }

private:
    std::map<std::string, std::string> m_entries;
};

} // namespace bf::bench
