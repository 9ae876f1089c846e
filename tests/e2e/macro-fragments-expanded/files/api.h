/* A library's header: attribute macros that stand for nothing here. */
#define API_DEPRECATED(message)   /* disabled */
#define API_PRINTFLIKE(fmtarg, firstvararg)
/* Names the parameters S and depth, which the body of api_walk relies on. */
#define API_STATE_ARGS api_state *S, int depth
/* Carries its own multiplication sign, so it must follow a number. */
#define KB *(1 << 10)
#define API_ERRORS(ITEM) \
        ITEM(OK) \
        ITEM(ERROR_memory) \
        ITEM(ERROR_io)
/* The trailing comma lets API_last follow the expanded list. */
#define API_ENUM(NAME) API_##NAME,
/* Drops its arguments, so they are never evaluated. */
#define API_LOG(level, ...) {}

typedef struct api_state api_state;
/* API_OK is 0 and API_last is 3, the number of errors listed. */
typedef enum { API_ERRORS(API_ENUM) API_last } api_error;

API_DEPRECATED("use api_report () instead") int api_print (const char *fmt, ...) API_PRINTFLIKE(1, 2);
int api_report (api_state *S, const char *fmt, ...) API_PRINTFLIKE(2, 3);
void api_walk (API_STATE_ARGS, const char *name);
