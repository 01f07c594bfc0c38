#pragma once

#include "fake_http.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <chrono>
#include <optional>

namespace bf::fake {

// How an artefact's bytes travel.
enum class ArtifactDelivery {
    // With a Content-Length, at once.
    whole,
    // Without a length: the end of the body is the end of the connection.
    noLength,
    // With a length, in small pieces at a pace.
    slow,
    // With a length, half the bytes, then nothing more (the connection stays open).
    stallMidway,
    // With the full length announced, half the bytes, then the connection closes.
    cutOff,
};

struct FakeArtifact {
    QByteArray bytes;
    ArtifactDelivery delivery = ArtifactDelivery::whole;
    // For `slow`: one piece of this size per pace.
    qsizetype pieceSize = 4096;
    std::chrono::milliseconds pace{10};
};

// The releases the release endpoint offers and the artefacts it serves.
class FakeReleases {
public:
    // The release record of a product (version, artifact_url, sha256, ...);
    // answered with "update_available": true before its members.
    void setRelease(const QString &product, Json release) { m_releases.insert(product, std::move(release)); }
    void clearRelease(const QString &product) { m_releases.remove(product); }
    std::optional<Json> release(const QString &product) const;

    void setArtifact(const QString &name, FakeArtifact artifact) { m_artifacts.insert(name, std::move(artifact)); }
    // A release of `product` ("bot" or "launcher") whose artefact is `artifact`,
    // served as `name`: its record carries the address, SHA-256 and size of those
    // bytes. Gives the record.
    Json offer(const QString &baseUrl, const QString &product, const QString &version, const QString &name,
               FakeArtifact artifact);
    const FakeArtifact *artifact(const QString &name) const;
    // base + "/artifacts/" + name
    static QString artifactUrl(const QString &baseUrl, const QString &name);

private:
    QHash<QString, Json> m_releases;
    QHash<QString, FakeArtifact> m_artifacts;
};

} // namespace bf::fake
