#pragma once

// The two readings behind the Linux scene graph choice, apart so that they can
// be tried without an X server of each kind.
namespace bf::hostos {

// Whether Mesa reads this value of a boolean variable (LIBGL_ALWAYS_SOFTWARE)
// as set: "1", or "y", "yes" or "true" in any case. Anything else, and no
// value, is Mesa's default, not set; "t", which only the newest Mesa reads as
// set, counts as not set, so that a doubt leaves Qt's own choice standing.
bool mesaEnvTrue(const char *value);

// Whether a connected socket reaches its peer over a network (TCP, also to this
// host) rather than a local socket. Mesa's direct rendering passes buffers and
// descriptors over a local socket only, so across any other it rasterises in
// software whatever the server advertises. A descriptor that cannot be asked
// counts as local.
bool socketIsRemote(int fd);

} // namespace bf::hostos
