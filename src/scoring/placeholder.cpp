// Replaced as the subsystem's sources arrive.
