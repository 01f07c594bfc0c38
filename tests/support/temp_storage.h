#pragma once

#include "core/storage/preferences_store.h"
#include "core/storage/storage_service.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <memory>

namespace bf::test {

// A StorageService over a preferences file in a fresh folder; the file exists
// only once something was written.
struct TempStorage {
    QTemporaryDir dir;
    std::shared_ptr<PreferencesStore> prefs = std::make_shared<PreferencesStore>(dir.filePath("preferences.json"));
    StorageService storage{prefs, nullptr};

    bool written() const { return QFileInfo::exists(prefs->filePath()); }
    // What a later start would read.
    std::optional<QString> stored(const QString &key) const
    {
        PreferencesStore fresh(prefs->filePath());
        return fresh.getString(key);
    }
};

} // namespace bf::test
