// The registry value through which a launched rack host tells its TCP port. 0 means "not yet".
#pragma once

#include "foundation/threads/worker.h"

/// Creates the key too. False when the value could not be written.
bool CreateListeningPortValue();

void ResetListeningPortValue();

/// Polls until there is a port; 0 when the value cannot be read or the thread is told to stop.
int WaitForListeningPort(kvThread::Worker& thread);
