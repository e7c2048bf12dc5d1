#pragma once

#include <cstdlib>
#include <memory>

namespace calc::app {

// A reply or event of xcb, which xcb allocates with malloc and leaves to the caller to free.
template <typename Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply>
Owned<Reply> Own(Reply* reply) {
    return Owned<Reply>(reply, &std::free);
}

}  // namespace calc::app
