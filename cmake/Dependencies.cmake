# Everything comes from Debian's packages; scripts/packages.txt lists them.
find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Widgets Network Multimedia Svg)
find_package(Qt6Keychain REQUIRED)
find_package(Boost 1.81 REQUIRED)
find_package(pugixml REQUIRED)
find_package(OpenSSL REQUIRED COMPONENTS Crypto)
find_package(ZLIB REQUIRED)
find_package(Threads REQUIRED)

find_package(PkgConfig REQUIRED)
pkg_check_modules(LibZip REQUIRED IMPORTED_TARGET libzip)
pkg_check_modules(Lua REQUIRED IMPORTED_TARGET lua5.1)
pkg_check_modules(Httplib REQUIRED IMPORTED_TARGET cpp-httplib)
