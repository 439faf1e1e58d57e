#pragma once

// Reads an on/off parameter's raw value as the views draw it. Message thread;
// the value is written by the host's automation, so it is read without order.
#include <atomic>

inline bool switchIsOn (const std::atomic<float>* value)
{
    return value != nullptr && value->load (std::memory_order_relaxed) > 0.5f;
}
