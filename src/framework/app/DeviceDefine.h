#pragma once

/// Device model numbers.
namespace brisko::DeviceDefine {

inline constexpr int IPAD1 = 1;
inline constexpr int IPAD2 = 2;
inline constexpr int IPOD = 3;
inline constexpr int IPHONE4 = 4;
inline constexpr int IPHONE4S = 5;

} // namespace brisko::DeviceDefine
