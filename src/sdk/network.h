#pragma once
// Whether the local outside services behave as online (playtest `network on|off`).
// Services that would talk to a server (cloud sync, remote configuration)
// answer as failed while offline; nothing ever leaves the machine either way.

namespace sdk::network {

bool IsOnline();
void SetOnline(bool online);

}  // namespace sdk::network
