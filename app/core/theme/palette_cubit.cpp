/*
 * Holds the chosen palette id as cubit state, resolving each id through AppPalettes::byId before
 * it is emitted or stored.
 */
#include "palette_cubit.h"

#include "app_palettes.h"
#include "core/storage/storage_service.h"

#include <QPointer>

namespace bf {

PaletteCubit::PaletteCubit(StorageService &storage, QObject *parent)
    : Cubit(AppPalettes::mono().id, parent), m_storage(storage)
{
}

QCoro::Task<> PaletteCubit::load()
{
    QPointer<PaletteCubit> self(this);
    const std::optional<QString> stored = co_await m_storage.getPaletteId();
    // The cubit may be destroyed while the read is suspended; the guarded pointer is null then.
    if (!self)
        co_return;
    emitState(AppPalettes::byId(stored).id);
}

QCoro::Task<> PaletteCubit::setPalette(QString id)
{
    const QString resolved = AppPalettes::byId(id).id;
    if (resolved == state())
        co_return;
    // Emitted before the write, so listeners don't wait for storage.
    emitState(resolved);
    co_await m_storage.setPaletteId(resolved);
}

} // namespace bf
