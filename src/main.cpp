#include "engine/core/Engine.h"

int main() {
  engine::Engine engine;
  return 0;
}
