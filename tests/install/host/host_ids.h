/* Resource numbers of the host program, shared by its script and its code. */
#ifndef HOST_IDS_H
#define HOST_IDS_H

#define IDS_HOST_GREETING 1

#endif
