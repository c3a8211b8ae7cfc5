#pragma once
// The device family the booster bar makes room for. Only two tablet and phone families move it;
// desktop builds report none.
#include <string>

class CheckIOSDevices {
 public:
  static inline std::string deviceType;

  // Called once by the home screen when it is created.
  static void CheckIOSDevice() { deviceType.clear(); }
};
