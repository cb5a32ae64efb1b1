#pragma once

// The machine's logical processor count as WMI reports it for the first processor object:
// -1 when WMI cannot be reached, 0 when it lists no processor.
int CountLogicalProcessors();
