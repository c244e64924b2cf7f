#pragma once

#include <string>

namespace pack {

// A request the pack refuses: the HTTP status, a one-word code a program can
// test, and one sentence a person can read. Thrown by the checks of a call
// and answered as {"error": {"code": ..., "message": ...}}.
struct ApiError {
  int status;
  std::string code;
  std::string message;
};

}  // namespace pack
