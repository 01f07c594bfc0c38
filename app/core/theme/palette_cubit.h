#pragma once

#include "core/cubit.h"

#include <QString>

#include <QCoroTask>

namespace bf {

class StorageService;

// The chosen palette id; always one of the nine, "mono" at first.
class PaletteCubit : public Cubit<QString> {
    Q_OBJECT
public:
    explicit PaletteCubit(StorageService &storage, QObject *parent = nullptr);

    // Takes the stored id; an absent or unknown one becomes "mono".
    QCoro::Task<> load();
    // Shows and stores the palette of `id` ("mono" for an unknown id) when it
    // differs from the current one.
    QCoro::Task<> setPalette(QString id);

private:
    StorageService &m_storage;
};

} // namespace bf
