// Resource IDs of the controls' test program (read by the resource compiler and by C++).
#pragma once

#define IDD_CONTROLS 100
#define IDC_LABEL 1001
#define IDC_PUSH 1002
#define IDC_DEFAULT 1003
#define IDC_CHECK 1004
#define IDC_RADIO_A 1005
#define IDC_RADIO_B 1006
#define IDC_PUSH_LIKE 1007
#define IDC_LEFT 1008
#define IDC_RIGHT 1009
#define IDC_FLAT 1010
#define IDC_PARKING 1011
