# Reads the thread's libcrypto error queue beside the hash.
target_link_libraries(${name} PRIVATE OpenSSL::Crypto)
