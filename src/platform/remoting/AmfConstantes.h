#pragma once
// Class aliases of the remoting messages, as the gateway and the client both know them.
// The three message classes carry every call and every reply; the two wrappers are what a
// gateway may put around a list or an object.

namespace AmfConstantes {
inline constexpr const char* RemotingMessage = "flex.messaging.messages.RemotingMessage";
inline constexpr const char* AcknowledgeMessage = "flex.messaging.messages.AcknowledgeMessage";
inline constexpr const char* ErrorMessage = "flex.messaging.messages.ErrorMessage";

inline constexpr const char* ArrayCollection = "flex.messaging.io.ArrayCollection";
inline constexpr const char* ObjectProxy = "flex.messaging.io.ObjectProxy";
} // namespace AmfConstantes
