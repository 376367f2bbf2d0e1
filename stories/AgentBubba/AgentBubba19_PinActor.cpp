#include "stories/AgentBubba/AgentBubba19_PinActor.h"
