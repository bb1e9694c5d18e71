#pragma once
// A port on 127.0.0.1 that nothing listens on: bound once to get a free number, then closed.
namespace peers {

int ClosedPort();

} // namespace peers
