# Writes <module>.sha256 beside a module, by which the app knows the module to be whole before it loads it.
#   cmake -DMODULE=<file> -P ModuleDigest.cmake
file(SHA256 "${MODULE}" digest)
file(WRITE "${MODULE}.sha256" "${digest}\n")
