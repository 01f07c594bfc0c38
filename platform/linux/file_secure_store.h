#pragma once

#include <quenvale/host_api.h>

#include <QString>

#include <map>

namespace bf::platform {

// Entries in one JSON file of mode 0600 inside a folder of mode 0700. Every
// change is written to a fresh 0600 file that then replaces the old one, so a
// reader never sees a half-written file and the mode never widens. A damaged
// file fails a read; a change sets it aside (renamed beside it, with one
// console line) and goes on into a fresh file, so that a sign-in is never
// blocked by it.
class FileSecureStore final : public host::SecureStore {
public:
    explicit FileSecureStore(QString folder);

    bool read(const std::string &key, std::string *value) override;
    void write(const std::string &key, const std::string &value) override;
    void remove(const std::string &key) override;

    QString filePath() const { return m_file; }

private:
    enum class OnDamage { fail, setAside };
    std::map<std::string, std::string> load(OnDamage onDamage);
    void setAside();
    void save(const std::map<std::string, std::string> &entries);

    QString m_folder;
    QString m_file;
};

} // namespace bf::platform
