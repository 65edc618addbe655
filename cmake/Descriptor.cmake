# The build's settings. They go into the bundle's application.xml and into no source file, so
# changing one (cmake --preset release -DBRISKO_DEVICE=android) recompiles nothing.

set(BRISKO_APP_ID "com.vask.game.brisko" CACHE STRING "The application's identifier")
set(BRISKO_VERSION_NUMBER "${PROJECT_VERSION}" CACHE STRING "The version that the client reports")
set(BRISKO_OPERATOR_HOST "http://127.0.0.1:8640" CACHE STRING "Scheme and host of the operator's files")
set(BRISKO_PAYMENT_HOST "" CACHE STRING "Scheme and host of the payment pages; empty for the operator's")
set(BRISKO_STORE_HOST "store.example" CACHE STRING "The application store's host")
set(BRISKO_STORE_ID "0" CACHE STRING "The game's id in the application store")
set(BRISKO_REQUEST_KEY "plomvarithed" CACHE STRING "The key that requests carry before sign-in")
set(BRISKO_DEVICE "desktop" CACHE STRING "The kind of device to behave as: desktop, ios or android")
set(BRISKO_SCREEN_WIDTH 640 CACHE STRING "The stage's width")
set(BRISKO_SCREEN_HEIGHT 960 CACHE STRING "The stage's height")

if(NOT BRISKO_DEVICE MATCHES "^(desktop|ios|android)$")
  message(FATAL_ERROR "BRISKO_DEVICE must be desktop, ios or android, not '${BRISKO_DEVICE}'")
endif()

configure_file("${CMAKE_CURRENT_LIST_DIR}/application.xml.in" "${BRISKO_BUNDLE_DIR}/application.xml" @ONLY)
