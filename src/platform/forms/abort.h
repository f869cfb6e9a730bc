#pragma once
// The silent abort: a refused action unwinds to the event loop without any message. It is one type
// for the whole platform, declared with the other exceptions.

#include "platform/values/errors.h"
