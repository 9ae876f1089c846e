/*
 * Sets out the POSIX types, configuration names and prototypes of unistd.h, followed by a small
 * program that uses some of them. The # markers give the file and line that the text after them
 * stands for, so messages point there. The double-underscore types come first, the public names
 * are aliases of them, and the prototypes draw on both. In the program, main reads its options
 * through getopt and the variables getopt sets, then returns what command works out from a pipe
 * and a stream; leak, prefix and lines are separate helpers that print text.
 */
# 1 "t.c"
                                                                      
                                                         




# 1 "/usr/include/unistd.h" 1 3
                                                         
                                          

                                                                     
                                                             
                                                               
                                                                     

                                                                       
                                                                 
                                                                    
                                                  

                                                                   
                                                    
                                       

  
                                                      
   




# 1 "/usr/include/features.h" 1 3
                                                         
                                          

                                                                     
                                                             
                                                               
                                                                     

                                                                       
                                                                 
                                                                    
                                                  

                                                                   
                                                    
                                       




                                                  
                                      

                                  
                                                     
                                                     
                                                     
                         
                                              
                                  
                                              
                                    
                                              
                                    
                                              
                              
                                              

                                 
                                                                          
                                           
                                           
                                        
                                        
                                                              
                                                    
                                                   
                                                                
                                                                  
                                                                         
                                                           
                                            
                                                                            
                                               
                                                      
                                                                      
                    

                                                                    
                                                    

                           
                                                   

                                                                      
                                                                  
                                                                      
                                                              
                                                                    
                                                                      
                                                                      
                                                        

                                                     
                                                    

                                                                     
                                                      
                                                   
               
                                       
                                       
                                                  
                                          
                                              
                                               
                                                            
                                                                     
                                  
                                                  
                                              
                                           
                                               
                                           
                                               
                                                      
                                                           
                                                         
                                                          
                                                                   
                                                                          
                                               
                                    
                                                                             

                                                                       
                                                                       
                                                                     
                        

                                                                     
                                                           
                                                                   
                                                                      
                                                    

                                                                  
                                                                 
                                                 
                                                                     
                                                                 
                                               


                                                    




























                                                                    
              




                                                
                 
                          
                                          
         
                                                                     
                    







                                                                    
                                                                    
                                                                    
                                                                 







                                    


                                                          
                                                            
                                                               
                                         







                                                                              
# 225 "/usr/include/features.h" 3


                                                                      
                              










                                               







                                               





                                               






                                                                






# 278 "/usr/include/features.h" 3


                                                                      
                                                                
                      










# 307 "/usr/include/features.h" 3


                                                                      
                                                                     
                                                                   
                                                                     
                                                                  
                                                                      







































# 378 "/usr/include/features.h" 3














# 1 "/usr/include/features-time64.h" 1 3
                                                 
                                                         
                                          

                                                                     
                                                             
                                                               
                                                                     

                                                                       
                                                                 
                                                                    
                                                  

                                                                   
                                                    
                                       

                                                                     
# 1 "/usr/include/x86_64-linux-gnu/bits/wordsize.h" 1 3
                                                            












                                                                


# 20 "/usr/include/features-time64.h" 2 3

# 1 "/usr/include/x86_64-linux-gnu/bits/timesize.h" 1 3
                                                                        
                                                         
                                          

                                                                     
                                                             
                                                               
                                                                     

                                                                       
                                                                 
                                                                    
                                                  

                                                                   
                                                    
                                       

# 1 "/usr/include/x86_64-linux-gnu/bits/wordsize.h" 1 3
                                                            












                                                                


# 19 "/usr/include/x86_64-linux-gnu/bits/timesize.h" 2 3






                                          


# 21 "/usr/include/features-time64.h" 2 3


# 37 "/usr/include/features-time64.h" 3

# 392 "/usr/include/features.h" 2 3


















# 429 "/usr/include/features.h" 3





                                                               
                                                                      
                                                                    
                                                                      






                                                                 
                                                                  
                                                                    
                                                                     
                                                                 
                                                             

                                                                      
                                                             
                                                                    
                                                                     
                     









                                                                     
                                                 
# 1 "/usr/include/stdc-predef.h" 1 3
                                                         
                                          

                                                                     
                                                             
                                                               
                                                                     

                                                                       
                                                                 
                                                                    
                                                  

                                                                   
                                                    
                                       




                                                                   
                                                                    
                                                                    
                                                                     
                                                                   
                                                                   
                                        

                                                                    
                                                             
                                                                  
                                                                      
                                                                     
                                      





















                                                                        
                                                            
                                                                 
                        
                   
                                                



# 467 "/usr/include/features.h" 2 3


                                                                        
                                                                      
                                                                  
                                                                       
                                                                       
                                           



                                                                    
                                                              






                                                                             


# 1 "/usr/include/x86_64-linux-gnu/sys/cdefs.h" 1 3
                                                         
                                       
                                          

                                                                     
                                                             
                                                               
                                                                     

                                                                       
                                                                 
                                                                    
                                                  

                                                                   
                                                    
                                       




                                                    




                                                                          
                                                                      
                         




                                                            



                                                    
                                                           
                                                                          
                                        


















# 101 "/usr/include/x86_64-linux-gnu/sys/cdefs.h" 3















                                                                      
                                                                        



                                                       
                                               




                                                                     



                                                                    









                       



                                                                             









# 202 "/usr/include/x86_64-linux-gnu/sys/cdefs.h" 3











                               
                                                                 
                                                        
                                         
# 230 "/usr/include/x86_64-linux-gnu/sys/cdefs.h" 3

                                                          





                                                                     
                                                                     
                                                                   
                                                                     
                                                                  
                                           

           
                                                                    

# 270 "/usr/include/x86_64-linux-gnu/sys/cdefs.h" 3


                                                                       
                                                                      
                                                               




                                                                       
                                                                         
                                                                     






                                                              
                                           







                                                             
                                                 







                                                                     
                                                                         
                                                                     






                                                                      












                                                                    
                                                                         
                                                                     








                                                                  






                                                                        
                                                                       
                                     








                                                                          
                                                                         
                                                                 
                                                                         
                                                                       
                                               






                                                                     
                                                                   
                                                             
                          







                                                               
                                                           
                                                                 
                                                                











                                                                               
                                








                                                                 
                                                 













                                              











                                                                            
                                                         






                                                                   
                                                                               
                                                                               
                                                                              
             

                                                                         
                                                                          
                                             

















                                                                
                                                                     





                                                                     
                                                                  
                                                                       
                   




                                                           
                                                                       
                                       








                                                                           
                         
                                  
                                             









                                   

































                                                 


















                                                                    
                             

# 1 "/usr/include/x86_64-linux-gnu/bits/wordsize.h" 1 3
                                                            












                                                                


# 561 "/usr/include/x86_64-linux-gnu/sys/cdefs.h" 2 3

# 1 "/usr/include/x86_64-linux-gnu/bits/long-double.h" 1 3
                                                    
                                                         
                                          

                                                                     
                                                             
                                                             
                                                                     

                                                                       
                                                                 
                                                                    
                                                  

                                                                   
                                                    
                                       

                                                              
                   

# 562 "/usr/include/x86_64-linux-gnu/sys/cdefs.h" 2 3



# 615 "/usr/include/x86_64-linux-gnu/sys/cdefs.h" 3
















                                                                   
                                           

                                                                   
                                 








                                                                    
                                                               
                                                                     
                                                                    
                                                               
                                                                      
                                                                










# 682 "/usr/include/x86_64-linux-gnu/sys/cdefs.h" 3

















                                                             
             







# 489 "/usr/include/features.h" 2 3



                                                             
                                                      







                                                                         







                                                                         
                                                                        
                                                                           
                                                                 
# 1 "/usr/include/x86_64-linux-gnu/gnu/stubs.h" 1 3
                                        
                                                                         
                                                    






# 1 "/usr/include/x86_64-linux-gnu/gnu/stubs-64.h" 1 3
                                        
                                                          
                                                         
                                                          













# 10 "/usr/include/x86_64-linux-gnu/gnu/stubs.h" 2 3





# 513 "/usr/include/features.h" 2 3




# 25 "/usr/include/unistd.h" 2 3


 

                                                                              
                                                               


                                                                      

# 47 "/usr/include/unistd.h" 3


                                                     
                                                        



                                                                    
# 64 "/usr/include/unistd.h" 3


                                                                    


                                                                


                                              
                                  


                                              
                                               


                                              
                                             


                                              
                                                      


                                                                              










                                                      


                                                                  




                                                


                                                                     
                   


                                                



                               

                                                               
                                                              
                                                     

                                                
                                                       
                             
                                                                   
                                                               
                                                          
                                                        
                                                                   
                                                               
                                                
                                                                
                                                      
                                                                  
                                                                       
                                                               
                                                                
                                                                            
                                                   
                                                                                
                                                                             
                                                                    
                                    
                                                   
                                                                           
                                                                          
                                                                         
                                                              
                                                                
                                                                      
                                                               
                                                                          
                                                                        
                                                         
                                                                  
                                                                 
                                                         
                                                                 

                                                         
                                                                       
                                                            

                                                                     
                                        
                                                                      
                                                  
            
                                                                    
                                                   
                                                                  
                                                  
                          

                                                                            
                                                                            
                                                                              
                                                                       

                                                                        
                                                  
                                                  
                                          
                                                   
                               
                                                                 
                                        
                                               
                                        
                                                    
                                                      
                                                                 

                                                                           
                                                                 
                                                        
                                                    
     

# 1 "/usr/include/x86_64-linux-gnu/bits/posix_opt.h" 1 3
                                  
                                                         
                                          

                                                                     
                                                                        
                                                                       
                                                  

                                                                       
                                                                 
                                                                    
                                                  

                                                                   
                                                                      
                                                




                                


                                                                   


                                                                   
                                                                      
                                                                 
                                          


                                            


                                     


                                               


                                          


                                                


                                                  


                                                                 


                                                                 
                                       


                                            


                                            


                                                   


                                         


                                  


                                                          



                                                  


                                           


                                      


                                       


                                                             
               



                                                          


                                                                



                                      


                                       


                                   


                                   

                                                    


                                                             


                                             




                                                   


                                                              


                                                                


                                                     


                                         


                             


                                      


                            


                                                


                            


                                           


                                          


                                                          


                                              


                                                    


                                                     


                                 


                                       


                                     


                                                                          



                                





                                              



# 202 "/usr/include/unistd.h" 2 3


                                                   

# 1 "/usr/include/x86_64-linux-gnu/bits/environments.h" 1 3
                                                         
                                          

                                                                     
                                                             
                                                               
                                                                     

                                                                       
                                                                 
                                                                    
                                                  

                                                                   
                                                    
                                       





# 1 "/usr/include/x86_64-linux-gnu/bits/wordsize.h" 1 3
                                                            












                                                                


# 22 "/usr/include/x86_64-linux-gnu/bits/environments.h" 2 3


                                                                      
                                                                     
                                                                  
                      

                                                                    
                                                                              

                                                                       
                                                                       

                                                            
                                                                   
                                                                    
                                                                   
                          
  



                                                                  
                                             
                                
                                 
                                
                                 
                            
                             
                                          

                                                                        
                   




                                                                       




# 93 "/usr/include/x86_64-linux-gnu/bits/environments.h" 3













# 206 "/usr/include/unistd.h" 2 3



                                 





                                                         

# 1 "/usr/include/x86_64-linux-gnu/bits/types.h" 1 3
                                                                   
                                                         
                                          

                                                                     
                                                             
                                                               
                                                                     

                                                                       
                                                                 
                                                                    
                                                  

                                                                   
                                                    
                                       

  
                                                               
   





# 1 "/usr/include/x86_64-linux-gnu/bits/wordsize.h" 1 3
                                                            












                                                                


# 27 "/usr/include/x86_64-linux-gnu/bits/types.h" 2 3

# 1 "/usr/include/x86_64-linux-gnu/bits/timesize.h" 1 3
                                                                        
                                                         
                                          

                                                                     
                                                             
                                                               
                                                                     

                                                                       
                                                                 
                                                                    
                                                  

                                                                   
                                                    
                                       

# 1 "/usr/include/x86_64-linux-gnu/bits/wordsize.h" 1 3
                                                            












                                                                


# 19 "/usr/include/x86_64-linux-gnu/bits/timesize.h" 2 3






                                          


# 28 "/usr/include/x86_64-linux-gnu/bits/types.h" 2 3


                         
/* These wrap plain C types under short names. A typedef makes no new type, so a pointer to
   __u_char and a pointer to unsigned char can be mixed without a cast. */
typedef unsigned char __u_char;
typedef unsigned short int __u_short;
typedef unsigned int __u_int;
typedef unsigned long int __u_long;

                                                                           
/* The word signed matters here: whether plain char is signed is left to the implementation, and on
   a target where it is not, -1 would read back as 255. The range is -128 to 127. */
typedef signed char __int8_t;
typedef unsigned char __uint8_t;
/* Arithmetic on this type is done in int, so 32767 + 1 gives 32768 inside an expression. The value
   is lost when the result is stored back into 16 bits. */
typedef signed short int __int16_t;
typedef unsigned short int __uint16_t;
/* Relies on int being 32 bits wide, as it is on this target. Overflow here is undefined, whereas
   the unsigned type on the next line wraps: 4294967295 + 1 gives 0. */
typedef signed int __int32_t;
typedef unsigned int __uint32_t;

/* Relies on long being 64 bits wide, which holds on x86_64 Linux. On a target with a 32-bit long
   this line would give half the width, and the types built on it would shrink too. */
typedef signed long int __int64_t;
typedef unsigned long int __uint64_t;





                                                  
/* The least types promise at least the stated width and not an exact one. Each is defined through
   the exact type of the same width, so values pass between the two families without loss, and a
   change to an exact type carries over. */
typedef __int8_t __int_least8_t;
typedef __uint8_t __uint_least8_t;
typedef __int16_t __int_least16_t;
typedef __uint16_t __uint_least16_t;
typedef __int32_t __int_least32_t;
typedef __uint32_t __uint_least32_t;
typedef __int64_t __int_least64_t;
typedef __uint64_t __uint_least64_t;

                              

/* The same width and sign as __int64_t, but spelled out as long int again, so a change to
   __int64_t would not reach this name. */
typedef long int __quad_t;
typedef unsigned long int __u_quad_t;





                              

/* The integer types defined above are at most 64 bits wide, so one converts to the type of
   matching sign here without loss. Going from a negative value to the unsigned one wraps instead:
   -1 becomes 18446744073709551615. */
typedef long int __intmax_t;
typedef unsigned long int __uintmax_t;






                                                                   
                                                                    
                                                                      
                                                                          
                                                                   

                                            
                                          
                                                 
                                           
                                              
                                                       
                                                        

                                                                   
                                                                      
                                                                         
                                                                        
                                                                        
                                                                           
                                                                           
                                                                         
                                                                           
                         

                                                                          
                                                                             
                                 







# 127 "/usr/include/x86_64-linux-gnu/bits/types.h" 3









                                                       




# 1 "/usr/include/x86_64-linux-gnu/bits/typesizes.h" 1 3
                                                                       
                                                         
                                          

                                                                     
                                                             
                                                               
                                                                     

                                                                       
                                                                 
                                                                    
                                                  

                                                                   
                                                    
                                       








                                                                           
                                                                        

                                      
















































                                                                       
                                                                           
                                    


                                  


                                       


                                                                     


                                              









                                                         




# 141 "/usr/include/x86_64-linux-gnu/bits/types.h" 2 3

# 1 "/usr/include/x86_64-linux-gnu/bits/time64.h" 1 3
                                                                      
                                                         
                                          

                                                                     
                                                             
                                                               
                                                                     

                                                                       
                                                                 
                                                                    
                                                  

                                                                   
                                                    
                                       








                                                                 


                                                       







# 142 "/usr/include/x86_64-linux-gnu/bits/types.h" 2 3



/* A device number packs a major and a minor part into one value. Compare it whole, and take it
   apart with the major and minor macros, because the two parts are not simply the upper and lower
   halves. */
typedef unsigned long int __dev_t;	                              
/* Unsigned, so the -1 that chown and setreuid read as leave this id alone arrives as 4294967295. A
   test such as uid < 0 can not be true. */
typedef unsigned int __uid_t;	                                    
typedef unsigned int __gid_t;	                                     
/* Both inode types are unsigned long, so passing a value from the plain form to the 64-bit form or
   back cuts nothing on this target. The same goes for the __off_t and __off64_t pair below. */
typedef unsigned long int __ino_t;	                                   
typedef unsigned long int __ino64_t;	                                       
/* Permission bits are usually written in octal: 0644 is 6*64 + 4*8 + 4, or 420 in decimal. Without
   the leading zero the number 644 sets other bits altogether. */
typedef unsigned int __mode_t;	                                       
typedef unsigned long int __nlink_t;	                                
/* The sign is needed: lseek moves backwards on a negative offset and reports failure as -1. At 64
   bits the type also covers files larger than 2147483647 bytes. */
typedef long int __off_t;	                                      
typedef long int __off64_t;	                                            
/* Signed, since process calls use values at or below zero for special cases. fork, for one, gives
   0 in the child and -1 on failure, so the id of a real child is positive. */
typedef int __pid_t;	                                       
/* Wrapping the two ints in a struct lets an id be assigned and returned by value, which a bare
   array does not allow. The == operator does not work on structs, so compare both elements of
   __val. */
typedef struct { int __val[2]; } __fsid_t;	                               
/* Counts ticks and not seconds. A result of clock is divided by CLOCKS_PER_SEC, which POSIX sets
   at 1000000: 2500000 ticks are 2.5 seconds, and integer division would cut that to 2. */
typedef long int __clock_t;	                                
/* The largest value stands for no limit, under the name RLIM_INFINITY. Test for it before doing
   sums, because the type is unsigned and adding 1 to that value gives 0. */
typedef unsigned long int __rlim_t;	                                     
typedef unsigned long int __rlim64_t;	                                           
/* Carries a process, user or group id through one parameter. Process ids are signed and this is
   not, so a pid of -1 reads as 4294967295 in here until it is cast back. */
typedef unsigned int __id_t;		                            
/* Signed and 64 bits wide, so second counts beyond 2147483647 fit and moments before the epoch are
   negative numbers. */
typedef long int __time_t;	                               
/* The microsecond type of usleep and ualarm. With no sign, a delay that was worked out as -1 turns
   into 4294967295, which is more than 71 minutes. */
typedef unsigned int __useconds_t;                              
/* This one has a sign, unlike __useconds_t, as subtracting two times can leave a negative
   microsecond part. 2.1 s minus 1.9 s gives 1 s and -800000, which is then carried to 0 s and
   200000. */
typedef long int __suseconds_t;                                     
typedef long int __suseconds64_t;

typedef int __daddr_t;	                                  
/* ftok reports failure as -1 in this type, and msgget, semget and shmget would take that value for
   an ordinary key. Test it before passing it on. */
typedef int __key_t;	                          

                                                  
/* Do not use the sign as an error test: Linux forms the ids of process and thread CPU-time clocks
   as negative numbers. */
typedef int __clockid_t;

                                           
/* The pointer type carries a handle and is not meant to be dereferenced. A valid timer's handle
   may compare equal to null, so record in a separate flag whether a timer exists. */
typedef void * __timer_t;

                                    
/* The size of block preferred for input and output. It is not the unit in which the block counts
   below are given. */
typedef long int __blksize_t;

                                                   

                                           
/* On Linux the block count of a file is in units of 512 bytes, whatever the preferred block size
   is. A count of 8 is 4096 bytes on disk, which for a file with holes can be less than its length. */
typedef long int __blkcnt_t;
typedef long int __blkcnt64_t;

                                        
/* Counts in units of the file system's fragment size, so it has to be multiplied to give bytes:
   1000 free blocks of 4096 bytes are 4096000 bytes. */
typedef unsigned long int __fsblkcnt_t;
typedef unsigned long int __fsblkcnt64_t;

                                       
typedef unsigned long int __fsfilcnt_t;
typedef unsigned long int __fsfilcnt64_t;

                                                
typedef long int __fsword_t;

/* The signed partner of size_t, which lets read and write return a byte count or -1. Compared with
   a size_t, the -1 is converted to a huge unsigned number, so a test like n < sizeof buf is false
   on failure. Check for -1 first. */
typedef long int __ssize_t;                                       

                                             
/* The nanosecond field of struct timespec has this type. The command function sets such a field to
   1000 below. */
typedef long int __syscall_slong_t;
                                               
typedef unsigned long int __syscall_ulong_t;

                                                                
                                         
/* Resolves in two steps, through __off64_t to long int, so a change to the 64-bit offset type
   reaches this name as well. */
typedef __off64_t __loff_t;	                                            
/* A pointer to char, so address arithmetic goes in single bytes: adding 8 moves 8 bytes on.
   Standard C gives no arithmetic on void pointers. */
typedef char *__caddr_t;

                                                                  
/* As wide as a pointer, so an address can go into it and back unchanged. Going through an int
   instead would drop the upper 32 bits. */
typedef long int __intptr_t;

                                        
/* Only 32 bits wide, while size_t has 64 here. A call such as accept writes a length back through
   a pointer to this type, so a size_t variable in its place would have just half its bytes set. */
typedef unsigned int __socklen_t;

                                                                 
                                                   
                                                                     
/* A signal handler may store into an object of this type, declared volatile, and the main program
   sees either the old or the new value. An increment is a read followed by a write and has no such
   promise. */
typedef int __sig_atomic_t;

                                                                   
                                                                      
                                                     









# 217 "/usr/include/unistd.h" 2 3



/* From here to socklen_t the public names are aliases of the types above, so callers and
   prototypes agree whichever spelling they use: ssize_t leads to __ssize_t, and that to long int. */
typedef __ssize_t ssize_t;








                                                              
                      

typedef __gid_t gid_t;




typedef __uid_t uid_t;





/* Already 64 bits through __off_t, so lseek, truncate and lockf reach past 2 GiB on this target
   with no extra setting. */
typedef __off_t off_t;











typedef __useconds_t useconds_t;




typedef __pid_t pid_t;






/* The signed pointer-sized integer that sbrk takes as its change, where a negative value gives
   memory back. */
typedef __intptr_t intptr_t;






typedef __socklen_t socklen_t;




                                            
                                  





                                                               
/* The check uses the real user and group ids and not the effective ones, so a set-user-ID program
   learns what the user who started it may do. The file can change before it is opened, so the
   result of open still has to be tested. */
extern int access (const char *__name, int __type)    ;

# 303 "/usr/include/unistd.h" 3



                                                                   
                                                                       
                                            
/* A relative __file is looked up from the directory open on __fd, with AT_FDCWD standing for the
   current directory; an absolute path ignores __fd. The directory descriptors of the other calls
   ending in at work the same way. AT_EACCESS in __flag asks for the effective ids, unlike access. */
extern int faccessat (int __fd, const char *__file, int __type, int __flag)
          ;



                                               

 /* These three values are what lseek takes as __whence: 0 counts from the start of the file, 1
    from the current position and 2 from the end. At position 10 in a file of 100 bytes, an offset
    of 5 leads to 5, 15 and 105. */
 @QLMR1 SEEK_SET	0	                                   
 @QLMR1 SEEK_CUR	1	                                  
 @QLMR1 SEEK_END	2	                             







                                                                    






                                                   
                                                 
                                                
                                                  
                                    

extern __off_t lseek (int __fd, __off_t __offset, int __whence)  ;
# 348 "/usr/include/unistd.h" 3






                                

                                                                      
               
/* An earlier write that failed late can be reported here, so the result is worth testing. On Linux
   the descriptor is gone even after a failure with EINTR; a second call could close a descriptor
   that another thread has just been given. */
extern int close (int __fd);


                                                                  
                                      
/* Closes the descriptors numbered __lowfd and up and gives no result. With 3 as the argument,
   standard input, output and error stay open, which suits a child about to run another program. */
extern void closefrom (int __lowfd)  ;


                                            
                                           

                                                                      
               
/* A result of 0 means end of file, and pipes and terminals often deliver less than was asked for.
   After 40 of 100 bytes, ask again for 60 at __buf + 40. No null byte is added after the data. */
extern ssize_t read (int __fd, void *__buf, size_t __nbytes)  
     ;

                                                                 

                                                                      
               
/* A short count is no error: when 30 of 100 bytes go out, call again with __buf + 30 and 70. Text
   still held in a stdio buffer is not part of this, so flush the stream before writing to its
   descriptor directly. */
extern ssize_t write (int __fd, const void *__buf, size_t __n)  
     ;



                                                                    
                                                                    
                

                                                                      
               
/* Reads at __offset and leaves the descriptor's own position alone, so threads can share one
   descriptor without a seek and a read coming between each other. It needs something that can
   seek; a pipe fails with ESPIPE. */
extern ssize_t pread (int __fd, void *__buf, size_t __nbytes,
		      __off_t __offset)  
     ;

                                                                  
                                                                

                                                                      
               
/* Like pread, this leaves the file position as it was. On Linux a descriptor opened with O_APPEND
   still gets its data written at the end of the file, whatever __offset says. */
extern ssize_t pwrite (int __fd, const void *__buf, size_t __n,
		       __off_t __offset)  
     ;

# 416 "/usr/include/unistd.h" 3


# 430 "/usr/include/unistd.h" 3



                                                 
                                                             
                                                           
                                          
/* Element 0 becomes the reading end and element 1 the writing end. The reader sees end of file
   once every copy of the writing end is closed, so after a fork both processes must close the end
   they do not use. */
extern int pipe (int __pipedes[2])    ;







                                                                          
                                                                       
                                                                      
                                                                    
                                                                         
                                                                           
                                                            
/* A process has one alarm. A new call replaces the pending one and returns the seconds it had
   left: alarm (5) made three seconds after alarm (10) returns about 7. An argument of 0 cancels
   without setting a new one. */
extern unsigned int alarm (unsigned int __seconds)  ;

                                                                        
                                                                       
                                                                              
                                                                       
                                                                        
                                                                        
                                                                  

                                                                      
               
/* Returns the seconds still to go when a signal handler cuts the wait short. sleep (10)
   interrupted after 4 seconds gives 6, and 0 means the full time has passed. */
extern unsigned int sleep (unsigned int __seconds);



                                                                
                                                                      
                                                                   
                                                                     
/* The first signal comes after __value microseconds and further ones every __interval; an interval
   of 0 gives a single signal. On Linux it shares the timer of alarm, so a call to one changes what
   the other has set. */
extern __useconds_t ualarm (__useconds_t __value, __useconds_t __interval)
      ;

                                                                             
              

                                                                      
               
/* The unit is the microsecond, so 1500 is 1.5 milliseconds. The command function calls nanosleep,
   where 1000 means 1000 nanoseconds, a thousandth of what the same number means here. */
extern int usleep (__useconds_t __useconds);



                                              
                                                    

                                                                      
               
/* Comes back once a signal handler has run and returned, with -1 and EINTR. A signal that arrives
   between testing a flag and calling this is missed, and the wait goes on; sigsuspend unblocks the
   signal and waits in one step. */
extern int pause (void);


                                          
/* An id of -1 is left unchanged, so an owner of -1 with a group of 100 changes the group alone. A
   symbolic link is followed, and the file it leads to is the one changed. */
extern int chown (const char *__file, __uid_t __owner, __gid_t __group)
          ;


                                                                 
/* Acts on the file already open, so renaming or replacing the path between the open and this call
   does not move the change to another file. */
extern int fchown (int __fd, __uid_t __owner, __gid_t __group)    ;


                                                      
                                                          
/* When __file is a symbolic link, the link's own owner is changed and not that of the file it
   points to. */
extern int lchown (const char *__file, __uid_t __owner, __gid_t __group)
          ;




                                                                          
          
/* The flag chooses between the two calls above: 0 follows a symbolic link as chown does, and
   AT_SYMLINK_NOFOLLOW changes the link itself as lchown does. */
extern int fchownat (int __fd, const char *__file, __uid_t __owner,
		     __gid_t __group, int __flag)
          ;


                                                      
/* The current directory belongs to the whole process, so a change made in one thread moves the
   relative paths of the others. A child starts with its parent's directory, but its own later
   change does not reach the parent. */
extern int chdir (const char *__path)      ;


                                                                       
/* Gives a way back after chdir: open the current directory first and pass that descriptor here
   later. This works even if the directory has been renamed meanwhile, which would break a path
   saved from getcwd. */
extern int fchdir (int __fd)    ;


                                                     
                                                        
                                                          
                                                       
                                                         
                                                       
                        
/* __size includes the terminating null, so /tmp needs 5 bytes; a smaller buffer gives a null
   result and ERANGE. With a null __buf, glibc allocates the space and the caller has to free it. */
extern char *getcwd (char *__buf, size_t __size)    ;










                                                                     
                                                              
                                                                        
/* No size is passed, so the buffer must have room for PATH_MAX bytes. getcwd does the same work
   with a limit. */
extern char *getwd (char *__buf)
            
     ;



                                                                      
/* Picks the lowest free number. The two descriptors share one open file, so a seek through one
   moves the other, and closing one leaves the other usable. The close-on-exec flag is not carried
   over. */
extern int dup (int __fd)    ;

                                                                            
/* If __fd2 is open it is closed first. When both numbers are the same valid descriptor nothing
   happens, so code that goes on to close __fd must test for that case or it loses its only copy. */
extern int dup2 (int __fd, int __fd2)  ;







                                                                   
/* An array of name=value strings that ends with a null pointer. execv, execl, execvp and execlp
   pass it on to the new program. setenv may move the array, so read the variable afresh and keep
   no copy of the pointer. */
extern char **__environ;





                                                                      
                                                                        
/* Comes back only on failure, with -1. Both arrays must end with a null pointer, and the first
   element of __argv is by custom the program's name, so ls, -l and null make an argc of 2.
   Descriptors not marked close-on-exec stay open in the new program. */
extern int execve (const char *__path, char *const __argv[],
		   char *const __envp[])    ;


                                                                       
                                                                    
/* Runs the file open on __fd, so the file that was examined is the one that runs, even if its path
   now leads elsewhere. A script fails here when the descriptor is close-on-exec, because its
   interpreter can no longer open it. */
extern int fexecve (int __fd, char *const __argv[], char *const __envp[])
        ;



                                                                       
/* The path is used as it stands, with no search through PATH, and the new program gets the current
   __environ. */
extern int execv (const char *__path, char *const __argv[])
        ;

                                                                   
                                                   
/* The environment array comes as one more argument after the null pointer that ends the list,
   which the dots in the prototype can not show. Write that end mark as (char *) NULL, since a
   plain 0 would be passed as an int. */
extern int execle (const char *__path, const char *__arg, ...)
        ;

                                                   
                                                     
/* The arguments are read up to a null pointer, so path, ls, -l, (char *) NULL hands over two of
   them. Nothing else tells the function where the list stops. */
extern int execl (const char *__path, const char *__arg, ...)
        ;

                                                                            
                                                                      
/* A name with no slash is looked up in the directories of PATH, while one with a slash is used
   directly. A file the kernel does not recognise as a program is handed to the shell as a script. */
extern int execvp (const char *__file, char *const __argv[])
        ;

                                                                
                                                                
                                                   
/* Joins the search of execvp to the argument list of execl. The name is normally written twice,
   once as the file to find and once as the new program's own first argument. */
extern int execlp (const char *__file, const char *__arg, ...)
        ;











                                                  
/* Adds to the present value: from 5, an __inc of 10 gives 15, and the result is held between -20
   and 19. As -1 can be a real result, set errno to 0 first and look at it afterwards. */
extern int nice (int __inc)    ;



                                                                       
/* Skips the atexit functions and the flushing of stdio that exit performs. A child whose exec has
   failed needs this, or the parent's buffered output would be written twice. The parent gets the
   low 8 bits of the status, so 256 arrives as 0. */
extern void _exit (int __status)  ;


                                                                               
                                                          
                                                                  
# 1 "/usr/include/x86_64-linux-gnu/bits/confname.h" 1 3
                                                                      
                                                         
                                          

                                                                     
                                                             
                                                               
                                                                     

                                                                       
                                                                 
                                                                    
                                                  

                                                                   
                                                    
                                       





                                                                  
/* These are the questions pathconf and fpathconf take as __name. No values are written, so
   _PC_LINK_MAX is 0 and each name is one more than the name before. A name put in the middle would
   shift the later ones, and programs already built would ask the wrong question. */
enum
  {
    _PC_LINK_MAX,

    _PC_MAX_CANON,

    _PC_MAX_INPUT,

    /* This limit leaves out the terminating null, so names of up to 255 bytes need a buffer of
       256. _PC_PATH_MAX below does count the null. */
    _PC_NAME_MAX,

    _PC_PATH_MAX,

    /* A write to a pipe of at most this many bytes is not mixed with the data of other writers; a
       longer one may be split up. The enumerator itself is 5, and the limit comes from the call. */
    _PC_PIPE_BUF,

    _PC_CHOWN_RESTRICTED,

    _PC_NO_TRUNC,

    /* The answer is a character code, the one that switches off a special terminal character.
       Linux gives 0, so 0 must not be read as a no. */
    _PC_VDISABLE,

    _PC_SYNC_IO,

    _PC_ASYNC_IO,

    _PC_PRIO_IO,

    _PC_SOCK_MAXBUF,

    /* The answer counts the bits of a signed file size: 64 stands for files of up to 2 to the
       power 63, minus 1, bytes. */
    _PC_FILESIZEBITS,

    _PC_REC_INCR_XFER_SIZE,

    _PC_REC_MAX_XFER_SIZE,

    _PC_REC_MIN_XFER_SIZE,

    _PC_REC_XFER_ALIGN,

    _PC_ALLOC_SIZE_MIN,

    _PC_SYMLINK_MAX,

    /* The last name, with the value 20. Adding a new one after it keeps the existing numbers as
       they are. */
    _PC_2_SYMLINKS

  };

                                            
/* The questions for sysconf, counted from 0 again. _SC_ARG_MAX and _PC_LINK_MAX are therefore the
   same number, and since __name is a plain int the compiler does not notice when a name goes to
   the wrong function. */
enum
  {
    _SC_ARG_MAX,

    _SC_CHILD_MAX,

    /* The ticks per second in which times reports. With 100, the usual answer on Linux, 250 ticks
       are 2.5 seconds. This is not the CLOCKS_PER_SEC that goes with clock. */
    _SC_CLK_TCK,

    _SC_NGROUPS_MAX,

    /* Follows the soft limit on open files, which the process can change while it runs, so a table
       sized from one answer may later be too small. */
    _SC_OPEN_MAX,

    _SC_STREAM_MAX,

    _SC_TZNAME_MAX,

    /* For option names like this one, -1 from sysconf with errno unchanged means the option is not
       supported, and is not an error. */
    _SC_JOB_CONTROL,

    _SC_SAVED_IDS,

    _SC_REALTIME_SIGNALS,

    _SC_PRIORITY_SCHEDULING,

    _SC_TIMERS,

    _SC_ASYNCHRONOUS_IO,

    _SC_PRIORITIZED_IO,

    _SC_SYNCHRONIZED_IO,

    _SC_FSYNC,

    _SC_MAPPED_FILES,

    _SC_MEMLOCK,

    _SC_MEMLOCK_RANGE,

    _SC_MEMORY_PROTECTION,

    _SC_MESSAGE_PASSING,

    _SC_SEMAPHORES,

    _SC_SHARED_MEMORY_OBJECTS,

    _SC_AIO_LISTIO_MAX,

    _SC_AIO_MAX,

    _SC_AIO_PRIO_DELTA_MAX,

    _SC_DELAYTIMER_MAX,

    _SC_MQ_OPEN_MAX,

    _SC_MQ_PRIO_MAX,

    _SC_VERSION,

    /* This enumerator is 30. Lengths are rounded up with the answer: for 5000 bytes and pages of
       4096, (5000 + 4095) / 4096 * 4096 gives 8192, or two pages. File offsets passed to mmap must
       be multiples of it. */
    _SC_PAGESIZE,


    _SC_RTSIG_MAX,

    _SC_SEM_NSEMS_MAX,

    _SC_SEM_VALUE_MAX,

    _SC_SIGQUEUE_MAX,

    _SC_TIMER_MAX,


                                           
                                              
    _SC_BC_BASE_MAX,

    _SC_BC_DIM_MAX,

    _SC_BC_SCALE_MAX,

    _SC_BC_STRING_MAX,

    _SC_COLL_WEIGHTS_MAX,

    _SC_EQUIV_CLASS_MAX,

    _SC_EXPR_NEST_MAX,

    /* The longest input line that the text utilities must accept, with its newline counted in. It
       sets no bound for getline, which grows its buffer as needed. */
    _SC_LINE_MAX,

    _SC_RE_DUP_MAX,

    _SC_CHARCLASS_NAME_MAX,


    _SC_2_VERSION,

    _SC_2_C_BIND,

    _SC_2_C_DEV,

    _SC_2_FORT_DEV,

    _SC_2_FORT_RUN,

    _SC_2_SW_DEV,

    _SC_2_LOCALEDEF,


    _SC_PII,

    _SC_PII_XTI,

    _SC_PII_SOCKET,

    _SC_PII_INTERNET,

    _SC_PII_OSI,

    _SC_POLL,

    _SC_SELECT,

    _SC_UIO_MAXIOV,

    /* Takes the value of the name before it, 60, so both names put the same question. Counting
       goes on from there: the next name is 61, as if this line were absent. */
    _SC_IOV_MAX = _SC_UIO_MAXIOV,

    _SC_PII_INTERNET_STREAM,

    _SC_PII_INTERNET_DGRAM,

    _SC_PII_OSI_COTS,

    _SC_PII_OSI_CLTS,

    _SC_PII_OSI_M,

    _SC_T_IOV_MAX,


                                                             
    _SC_THREADS,

    _SC_THREAD_SAFE_FUNCTIONS,

    /* A suggested starting size for the buffer of getgrgid_r, and not an upper bound. sysconf may
       answer -1, so have a size of your own ready, and double the buffer when the call reports
       ERANGE. */
    _SC_GETGR_R_SIZE_MAX,

    _SC_GETPW_R_SIZE_MAX,

    _SC_LOGIN_NAME_MAX,

    _SC_TTY_NAME_MAX,

    _SC_THREAD_DESTRUCTOR_ITERATIONS,

    _SC_THREAD_KEYS_MAX,

    _SC_THREAD_STACK_MIN,

    _SC_THREAD_THREADS_MAX,

    _SC_THREAD_ATTR_STACKADDR,

    _SC_THREAD_ATTR_STACKSIZE,

    _SC_THREAD_PRIORITY_SCHEDULING,

    _SC_THREAD_PRIO_INHERIT,

    _SC_THREAD_PRIO_PROTECT,

    _SC_THREAD_PROCESS_SHARED,


    /* Counts the processors configured, while the next name counts those now online. The second
       can be smaller when some are switched off, so size tables by this one and the number of
       workers by the other. */
    _SC_NPROCESSORS_CONF,

    _SC_NPROCESSORS_ONLN,

    /* The answer is in pages. 2097152 pages of 4096 bytes are 8589934592 bytes, or 8 GiB, a
       product that overflows a 32-bit int, so multiply in a 64-bit type. */
    _SC_PHYS_PAGES,

    _SC_AVPHYS_PAGES,

    _SC_ATEXIT_MAX,

    _SC_PASS_MAX,


    _SC_XOPEN_VERSION,

    _SC_XOPEN_XCU_VERSION,

    _SC_XOPEN_UNIX,

    _SC_XOPEN_CRYPT,

    _SC_XOPEN_ENH_I18N,

    _SC_XOPEN_SHM,


    _SC_2_CHAR_TERM,

    _SC_2_C_VERSION,

    _SC_2_UPE,


    _SC_XOPEN_XPG2,

    _SC_XOPEN_XPG3,

    _SC_XOPEN_XPG4,


    _SC_CHAR_BIT,

    _SC_CHAR_MAX,

    _SC_CHAR_MIN,

    _SC_INT_MAX,

    _SC_INT_MIN,

    _SC_LONG_BIT,

    _SC_WORD_BIT,

    _SC_MB_LEN_MAX,

    _SC_NZERO,

    _SC_SSIZE_MAX,

    _SC_SCHAR_MAX,

    _SC_SCHAR_MIN,

    _SC_SHRT_MAX,

    _SC_SHRT_MIN,

    _SC_UCHAR_MAX,

    _SC_UINT_MAX,

    /* sysconf returns a signed long, which has no room for 18446744073709551615, the largest
       unsigned long on this target. The ULONG_MAX constant of limits.h gives the value directly. */
    _SC_ULONG_MAX,

    _SC_USHRT_MAX,


    _SC_NL_ARGMAX,

    _SC_NL_LANGMAX,

    _SC_NL_MSGMAX,

    _SC_NL_NMAX,

    _SC_NL_SETMAX,

    _SC_NL_TEXTMAX,


    _SC_XBS5_ILP32_OFF32,

    _SC_XBS5_ILP32_OFFBIG,

    /* The name spells out the widths of the environment: long and pointers of 64 bits, and offsets
       of 64. That matches the types at the top, where __off_t is a 64-bit long int. In the ILP32
       names int, long and pointers have 32 bits. */
    _SC_XBS5_LP64_OFF64,

    _SC_XBS5_LPBIG_OFFBIG,


    _SC_XOPEN_LEGACY,

    _SC_XOPEN_REALTIME,

    _SC_XOPEN_REALTIME_THREADS,


    _SC_ADVISORY_INFO,

    _SC_BARRIERS,

    _SC_BASE,

    _SC_C_LANG_SUPPORT,

    _SC_C_LANG_SUPPORT_R,

    _SC_CLOCK_SELECTION,

    _SC_CPUTIME,

    _SC_THREAD_CPUTIME,

    _SC_DEVICE_IO,

    _SC_DEVICE_SPECIFIC,

    _SC_DEVICE_SPECIFIC_R,

    _SC_FD_MGMT,

    _SC_FIFO,

    _SC_PIPE,

    _SC_FILE_ATTRIBUTES,

    _SC_FILE_LOCKING,

    _SC_FILE_SYSTEM,

    /* Asks whether CLOCK_MONOTONIC exists. That clock is not moved by setting the time of day,
       which makes it the one for measuring intervals. */
    _SC_MONOTONIC_CLOCK,

    _SC_MULTI_PROCESS,

    _SC_SINGLE_PROCESS,

    _SC_NETWORKING,

    _SC_READER_WRITER_LOCKS,

    _SC_SPIN_LOCKS,

    _SC_REGEXP,

    _SC_REGEX_VERSION,

    _SC_SHELL,

    _SC_SIGNALS,

    _SC_SPAWN,

    _SC_SPORADIC_SERVER,

    _SC_THREAD_SPORADIC_SERVER,

    _SC_SYSTEM_DATABASE,

    _SC_SYSTEM_DATABASE_R,

    _SC_TIMEOUTS,

    _SC_TYPED_MEMORY_OBJECTS,

    _SC_USER_GROUPS,

    _SC_USER_GROUPS_R,

    _SC_2_PBS,

    _SC_2_PBS_ACCOUNTING,

    _SC_2_PBS_LOCATE,

    _SC_2_PBS_MESSAGE,

    _SC_2_PBS_TRACK,

    _SC_SYMLOOP_MAX,

    _SC_STREAMS,

    _SC_2_PBS_CHECKPOINT,


    _SC_V6_ILP32_OFF32,

    _SC_V6_ILP32_OFFBIG,

    _SC_V6_LP64_OFF64,

    _SC_V6_LPBIG_OFFBIG,


    /* The limit leaves out the terminating null. Linux answers 64, so a buffer for gethostname
       needs 65 bytes. */
    _SC_HOST_NAME_MAX,

    _SC_TRACE,

    _SC_TRACE_EVENT_FILTER,

    _SC_TRACE_INHERIT,

    _SC_TRACE_LOG,


    /* The cache names come in groups of three: size, associativity and line size. This one is 185,
       so the data cache of level 1 starts at 188 and level 2 at 191. An answer of 0 can mean that
       the figure is not known. */
    _SC_LEVEL1_ICACHE_SIZE,

    _SC_LEVEL1_ICACHE_ASSOC,

    _SC_LEVEL1_ICACHE_LINESIZE,

    _SC_LEVEL1_DCACHE_SIZE,

    _SC_LEVEL1_DCACHE_ASSOC,

    _SC_LEVEL1_DCACHE_LINESIZE,

    _SC_LEVEL2_CACHE_SIZE,

    _SC_LEVEL2_CACHE_ASSOC,

    _SC_LEVEL2_CACHE_LINESIZE,

    _SC_LEVEL3_CACHE_SIZE,

    _SC_LEVEL3_CACHE_ASSOC,

    _SC_LEVEL3_CACHE_LINESIZE,

    _SC_LEVEL4_CACHE_SIZE,

    _SC_LEVEL4_CACHE_ASSOC,

    _SC_LEVEL4_CACHE_LINESIZE,

                                                                           

    /* The + 50 keeps a gap for further cache names. The first cache name is 185 and the last
       listed is 199, so this one is 235 and 200 to 234 stay free. Cache names added in the gap do
       not move the numbers from here on. */
    _SC_IPV6 = _SC_LEVEL1_ICACHE_SIZE + 50,

    _SC_RAW_SOCKETS,


    _SC_V7_ILP32_OFF32,

    _SC_V7_ILP32_OFFBIG,

    _SC_V7_LP64_OFF64,

    _SC_V7_LPBIG_OFFBIG,


    _SC_SS_REPL_MAX,


    _SC_TRACE_EVENT_NAME_MAX,

    _SC_TRACE_NAME_MAX,

    _SC_TRACE_SYS_MAX,

    _SC_TRACE_USER_EVENT_MAX,


    _SC_XOPEN_STREAMS,


    _SC_THREAD_ROBUST_PRIO_INHERIT,

    _SC_THREAD_ROBUST_PRIO_PROTECT,


    /* The space a signal frame needs depends on how much register state the processor has, so it
       is asked for at run time. It covers the delivery of the signal alone; add what the handler
       itself uses. */
    _SC_MINSIGSTKSZ,


    /* The end of the list, with the value 250 when counted on from _SC_IPV6 at 235. */
    _SC_SIGSTKSZ

  };

                                                 
/* The questions for confstr, whose answers are strings. Numbering starts at 0, then jumps to 1000
   and to 1100 where values are written out, so the general names and the large-file names each
   have room to grow without moving the others. */
enum
  {
    /* Gives a search path that finds the standard utilities, whatever the user's own PATH
       contains. */
    _CS_PATH,			                               


    _CS_V6_WIDTH_RESTRICTED_ENVS,



    _CS_GNU_LIBC_VERSION,

    _CS_GNU_LIBPTHREAD_VERSION,


    _CS_V5_WIDTH_RESTRICTED_ENVS,



    _CS_V7_WIDTH_RESTRICTED_ENVS,



    /* The general names above end at 5, so 6 to 999 stay free. This family has eight names, four
       for each of two prefixes, and so runs from 1000 to 1007. */
    _CS_LFS_CFLAGS = 1000,

    _CS_LFS_LDFLAGS,

    _CS_LFS_LIBS,

    _CS_LFS_LINTFLAGS,

    _CS_LFS64_CFLAGS,

    _CS_LFS64_LDFLAGS,

    _CS_LFS64_LIBS,

    _CS_LFS64_LINTFLAGS,


    /* Four environments follow with four settings each: compiler flags, linker flags, libraries
       and lint flags. The number is 1100 + 4 * environment + setting, both counted from 0, so
       _CS_XBS5_LP64_OFF64_LIBS is 1100 + 8 + 2, or 1110. */
    _CS_XBS5_ILP32_OFF32_CFLAGS = 1100,

    _CS_XBS5_ILP32_OFF32_LDFLAGS,

    _CS_XBS5_ILP32_OFF32_LIBS,

    _CS_XBS5_ILP32_OFF32_LINTFLAGS,

    _CS_XBS5_ILP32_OFFBIG_CFLAGS,

    _CS_XBS5_ILP32_OFFBIG_LDFLAGS,

    _CS_XBS5_ILP32_OFFBIG_LIBS,

    _CS_XBS5_ILP32_OFFBIG_LINTFLAGS,

    _CS_XBS5_LP64_OFF64_CFLAGS,

    _CS_XBS5_LP64_OFF64_LDFLAGS,

    _CS_XBS5_LP64_OFF64_LIBS,

    _CS_XBS5_LP64_OFF64_LINTFLAGS,

    _CS_XBS5_LPBIG_OFFBIG_CFLAGS,

    _CS_XBS5_LPBIG_OFFBIG_LDFLAGS,

    _CS_XBS5_LPBIG_OFFBIG_LIBS,

    _CS_XBS5_LPBIG_OFFBIG_LINTFLAGS,


    /* Sixteen names have gone before in this block, so this one is 1116. The same pattern of four
       by four repeats, and a name here is 16 more than its XBS5 twin. */
    _CS_POSIX_V6_ILP32_OFF32_CFLAGS,

    _CS_POSIX_V6_ILP32_OFF32_LDFLAGS,

    _CS_POSIX_V6_ILP32_OFF32_LIBS,

    _CS_POSIX_V6_ILP32_OFF32_LINTFLAGS,

    _CS_POSIX_V6_ILP32_OFFBIG_CFLAGS,

    _CS_POSIX_V6_ILP32_OFFBIG_LDFLAGS,

    _CS_POSIX_V6_ILP32_OFFBIG_LIBS,

    _CS_POSIX_V6_ILP32_OFFBIG_LINTFLAGS,

    _CS_POSIX_V6_LP64_OFF64_CFLAGS,

    _CS_POSIX_V6_LP64_OFF64_LDFLAGS,

    _CS_POSIX_V6_LP64_OFF64_LIBS,

    _CS_POSIX_V6_LP64_OFF64_LINTFLAGS,

    _CS_POSIX_V6_LPBIG_OFFBIG_CFLAGS,

    _CS_POSIX_V6_LPBIG_OFFBIG_LDFLAGS,

    _CS_POSIX_V6_LPBIG_OFFBIG_LIBS,

    _CS_POSIX_V6_LPBIG_OFFBIG_LINTFLAGS,


    /* The third round of sixteen starts at 1132. With no value written, it depends on the two
       groups above keeping their length. */
    _CS_POSIX_V7_ILP32_OFF32_CFLAGS,

    _CS_POSIX_V7_ILP32_OFF32_LDFLAGS,

    _CS_POSIX_V7_ILP32_OFF32_LIBS,

    _CS_POSIX_V7_ILP32_OFF32_LINTFLAGS,

    _CS_POSIX_V7_ILP32_OFFBIG_CFLAGS,

    _CS_POSIX_V7_ILP32_OFFBIG_LDFLAGS,

    _CS_POSIX_V7_ILP32_OFFBIG_LIBS,

    _CS_POSIX_V7_ILP32_OFFBIG_LINTFLAGS,

    _CS_POSIX_V7_LP64_OFF64_CFLAGS,

    _CS_POSIX_V7_LP64_OFF64_LDFLAGS,

    _CS_POSIX_V7_LP64_OFF64_LIBS,

    _CS_POSIX_V7_LP64_OFF64_LINTFLAGS,

    _CS_POSIX_V7_LPBIG_OFFBIG_CFLAGS,

    _CS_POSIX_V7_LPBIG_OFFBIG_LDFLAGS,

    _CS_POSIX_V7_LPBIG_OFFBIG_LIBS,

    _CS_POSIX_V7_LPBIG_OFFBIG_LINTFLAGS,


    /* Follows the 48 flag names of the three groups, which makes it 1148. It asks for environment
       variable settings and not for build flags. */
    _CS_V6_ENV,

    _CS_V7_ENV

  };
# 630 "/usr/include/unistd.h" 2 3


                                                              
/* -1 can mean an error or no fixed limit. Set errno to 0 before the call; if it is still 0
   afterwards, there is no limit. The answer belongs to the file system, so two paths may give
   different ones. */
extern long int pathconf (const char *__path, int __name)
        ;

                                                           
/* Puts the same questions about an open file, and -1 has the same two meanings. The __name values
   come from the _PC_ list and not from the _SC_ one. */
extern long int fpathconf (int __fd, int __name)  ;

                                                 
/* The answer is a long whatever the question, and -1 needs the errno check described for pathconf.
   Many limits can be asked once and kept, but those tied to resource limits, such as _SC_OPEN_MAX,
   can change. */
extern long int sysconf (int __name)  ;


                                                               
/* Returns the size the whole string needs, null included, even if the buffer is smaller. So call
   it with a null buffer and 0 first, allocate that much, and call again. A result above __len
   means the text was cut, and 0 means there is no value. */
extern size_t confstr (int __name, char *__buf, size_t __len)  
     ;



                                                 
/* A child gets an id of its own from fork, so a number saved before the fork still names the
   parent when the child reads it. */
extern __pid_t getpid (void)  ;

                                                          
/* The answer changes once the parent ends and another process adopts this one. A child that wants
   to notice this compares the result with the id its parent had before the fork. */
extern __pid_t getppid (void)  ;

                                                       
extern __pid_t getpgrp (void)  ;

                                               
extern __pid_t __getpgid (__pid_t __pid)  ;

/* A __pid of 0 asks about the calling process, which then gives the same answer as getpgrp. */
extern __pid_t getpgid (__pid_t __pid)  ;



                                                                
                                                                 
                                                              
/* A __pid of 0 means the caller, and a __pgid of 0 means use that process's own id as the group.
   Shells call it in both parent and child after a fork, so that the group is set whichever runs
   first; once the child has called exec the parent can no longer do it. */
extern int setpgid (__pid_t __pid, __pid_t __pgid)  ;


                                                                     
                                                                          
                                                                          
                                                 

                                                    

                                         

                                                                  
                                                    
/* In this form without arguments it does what setpgid (0, 0) does: the caller becomes the leader
   of its own group. */
extern int setpgrp (void)  ;



                                                               
                                                               
                                                                           
/* Fails when the caller already leads a process group. That is why a daemon forks first: the
   child's id differs from the group id it inherited, so the call succeeds there. The new session
   has no controlling terminal. */
extern __pid_t setsid (void)  ;


                                                  
extern __pid_t getsid (__pid_t __pid)  ;


                                                   
extern __uid_t getuid (void)  ;

                                                        
/* Differs from getuid in a set-user-ID program: started by user 1000 with a file owned by root,
   the real id is 1000 and this one is 0. Access to files goes by the effective id. */
extern __uid_t geteuid (void)  ;

                                                    
extern __gid_t getgid (void)  ;

                                                         
extern __gid_t getegid (void)  ;

                                                             
                                                               
                                                                         
/* With a __size of 0 nothing is written and the count is returned, so one call sizes the array and
   a second fills it. A __size that is above 0 but below the count fails. */
extern int getgroups (int __size, __gid_t __list[])    
     ;





                                                 
                                                         
                                                            
                                                   
/* With root's privilege this sets the real, effective and saved ids together, so there is no way
   back; without it, only the effective id changes. Set the group ids first, since a process that
   has given up root can not, and test the result. */
extern int setuid (__uid_t __uid)    ;


                                                       
                                                                
/* An argument of -1 leaves that id alone. Passing geteuid () and getuid () in that order swaps the
   two, and doing it again swaps them back. */
extern int setreuid (__uid_t __ruid, __uid_t __euid)    ;



                                                               
/* Changes the effective id alone. A privileged program can lower it for a while and raise it
   again, because the saved id still holds the old value. */
extern int seteuid (__uid_t __uid)    ;


                                                  
                                                         
                                                              
                                                    
/* The supplementary groups stay as they are, so giving up all group rights also takes a call to
   setgroups. Both have to come before setuid. */
extern int setgid (__gid_t __gid)    ;


                                                        
                                                                 
/* The group version of setreuid, with the same meaning for -1. */
extern int setregid (__gid_t __rgid, __gid_t __egid)    ;



                                                                
extern int setegid (__gid_t __gid)    ;


# 772 "/usr/include/unistd.h" 3



                                                     
                                              
                                                                
/* Returns twice on success: 0 in the child and the child's id in the parent; on failure the parent
   alone gets -1. Text waiting in stdio buffers is copied with the rest of memory, so flush first
   or it may be printed twice. Of several threads, the calling one alone exists in the child. */
extern __pid_t fork (void)  ;



                                                                          
                                                                     
                                                                               
                                                                
/* The child runs in the parent's memory while the parent waits for it to call exec or _exit. Until
   then the child must not return from the function that called this, nor change variables other
   than the one holding the result. */
extern __pid_t vfork (void)  ;










                                                                        
                                                                              
/* The name is kept in static storage, so a later call may overwrite it. Copy it, or use ttyname_r
   with a buffer of your own. Null means that __fd is no terminal or is not open. */
extern char *ttyname (int __fd)  ;

                                                                        
                                                                       
/* Reports failure by returning the error number itself and not -1, so test for a result other than
   0. ERANGE means that __buflen, which has to cover the null as well, is too small. */
extern int ttyname_r (int __fd, char *__buf, size_t __buflen)
          
      ;

                                                  
                                    
/* Gives 1 for a terminal and otherwise 0 with errno set. A 0 does not prove that the descriptor is
   a file: it comes for a pipe and for a closed descriptor as well. */
extern int isatty (int __fd)  ;


                                                          
                                
extern int ttyslot (void)  ;



                                    
/* Adds a second name of equal standing for the same file. The data last until the final name is
   removed and the final descriptor closed. Both names must be on one file system, and an existing
   __to is not replaced. */
extern int link (const char *__from, const char *__to)
          ;


                                                                       
                                       
/* Each path has its own directory descriptor. When __from is a symbolic link, flags of 0 link to
   the link itself, and AT_SYMLINK_FOLLOW links to the file it leads to. */
extern int linkat (int __fromfd, const char *__from, int __tofd,
		   const char *__to, int __flags)
          ;



                                             
/* __from is stored as text and not checked, so the target need not exist. Relative text is read
   from the directory the link is in: a link /a/b holding ../c leads to /c, wherever the program
   runs. */
extern int symlink (const char *__from, const char *__to)
          ;

                                                                
                                                           
                                                               
/* No null byte is added, and a target that does not fit is cut without an error. Pass one byte
   less than the buffer holds, and after testing for -1 put the null at the returned length. A
   result equal to __len may mean the text was cut. */
extern ssize_t readlink (const char *  __path,
			 char *  __buf, size_t __len)
          
      ;




                                                                              
/* There is one descriptor, and it belongs to __to. __from is only text to be stored, so there is
   nothing to look up for it. */
extern int symlinkat (const char *__from, int __tofd,
		      const char *__to)      ;

                                                                       
extern ssize_t readlinkat (int __fd, const char *  __path,
			   char *  __buf, size_t __len)
          
      ;


                            
/* Takes away a name and not the file: a process that has it open can go on reading and writing,
   and the space is freed at the last close. Temporary files are often unlinked right after opening
   for this reason. */
extern int unlink (const char *__name)    ;


                                           
/* With AT_REMOVEDIR in __flag it removes a directory as rmdir does; with 0 it removes a file name
   as unlink does. */
extern int unlinkat (int __fd, const char *__name, int __flag)
        ;


                                 
/* The directory has to be empty apart from its entries for itself and its parent, so the contents
   must be removed first, from the deepest level up. */
extern int rmdir (const char *__path)    ;


                                                    
extern __pid_t tcgetpgrp (int __fd)  ;

                                                             
/* A background process that calls this gets SIGTTOU, which stops it unless the signal is blocked
   or ignored. Shells ignore it so that they can take the terminal back when a job ends. */
extern int tcsetpgrp (int __fd, __pid_t __pgrp_id)  ;


                                     

                                                                   
                           
/* Relies on the login record of the terminal, so it can return null for a process without one,
   such as a scheduled job. The result is in static storage. To learn whose rights the process has,
   go by getuid. */
extern char *getlogin (void);

                                                                            
                                                                            
                             

                                                                   
                           
/* Writes into the caller's buffer and returns an error number directly, as ttyname_r does.
   __name_len has to include the null. */
extern int getlogin_r (char *__name, size_t __name_len)  
     ;



                                                 
extern int setlogin (const char *__name)    ;




                                                              
                                                               
                             
# 1 "/usr/include/x86_64-linux-gnu/bits/getopt_posix.h" 1 3
                                                      
                                                         
                                                                      
             

                                                                     
                                                             
                                                               
                                                                     

                                                                       
                                                                 
                                                                    
                                                  

                                                                   
                                                    
                                       








# 1 "/usr/include/x86_64-linux-gnu/bits/getopt_core.h" 1 3
                                                           
                                                         
                                                                     
                                                             

                                                                     
                                                             
                                                               
                                                                     

                                                                       
                                                                 
                                                                    
                                                  

                                                                   
                                                    
                                       




                                                               
                                                                
                                                               
                           

 

                                                 
                                                        
                                       
                                            
                                                     

/* getopt points this at the argument of the option it has just returned. It leads into the argv
   strings and is no copy, so it must not be freed. main prints it for b, the one option whose
   letter is followed by a colon. */
extern char *optarg;

                                                   
                                                        
                                                              

                                                                       

                                                                  
                                                          

                                                             
                                                

/* The index of the next argv element to look at, 1 at the start. When getopt returns -1 it marks
   the first operand: for prog -a -b x file it ends at 4. */
extern int optind;

                                                                       
                                

/* Not 0 at the start, which makes getopt print its own message for an option it does not accept.
   Setting it to 0 leaves the reporting to the caller. */
extern int opterr;

                                                         

/* Holds the letter getopt could not accept when it returns a question mark, so a caller that
   silences the messages can still name the option. */
extern int optopt;

                                                              
                                                               
                         

                                                                   
                                                                   
                                                                      
            

                                                                      
                                                                      
                                               

                                                                 
                                                            

                                                             
                                                               
           

                                                                    
                                                                      
                                                                   
                                                  

                                                             
                                                                    
                                                                 
                

/* Keeps its place between calls in hidden state as well as in optind, so two argument lists can
   not be scanned in turns. With main's option string, -ab x, -a -bx and -a -b x all read alike:
   first a, then b with x as its argument. */
extern int getopt (int ___argc, char *const *___argv, const char *__shortopts)
          ;

 


# 27 "/usr/include/x86_64-linux-gnu/bits/getopt_posix.h" 2 3


 

# 47 "/usr/include/x86_64-linux-gnu/bits/getopt_posix.h" 3


 


# 903 "/usr/include/unistd.h" 2 3





                                                                      
                                                                    
                               
/* Where a name does not fit, the buffer may be left without a null, so give it one byte more than
   _SC_HOST_NAME_MAX reports. */
extern int gethostname (char *__name, size_t __len)    
     ;




                                                                     
                                                 
/* The length is passed separately, so the name needs no null at its end and __len must not count
   one. The call needs privilege. */
extern int sethostname (const char *__name, size_t __len)
            ;

                                                   
                                                 
extern int sethostid (long int __id)    ;


                                                    
                                                    
                                                                          
/* This is the NIS domain name, which need not match the domain part of the host's DNS name. */
extern int getdomainname (char *__name, size_t __len)
          
      ;
extern int setdomainname (const char *__name, size_t __len)
            ;

                                                                     
                                                                          
                                     
extern int vhangup (void)  ;

                                                                   
extern int revoke (const char *__file)      ;


                                                                       
                                                                          
                                                             
                                                                         
                                                                
/* Divides the program's text into slots and counts clock ticks by where execution was. The slot is
   (pc - __offset) / 2 * __scale / 65536: with a scale of 65536, a pc 100 bytes above the offset
   adds to slot 50. */
extern int profil (unsigned short int *__sample_buffer, size_t __size,
		   size_t __offset, unsigned int __scale)
        ;


                                                                              
                                                                              
                                                                       
/* A path to an existing file turns process accounting on, and a null pointer turns it off. */
extern int acct (const char *__name)  ;


                                                                  
/* Returns one entry of the list of permitted shells per call and null at the end. setusershell
   goes back to the first entry and endusershell closes the list, so a second walk has to begin
   with setusershell. */
extern char *getusershell (void)  ;
extern void endusershell (void)  ;                            
extern void setusershell (void)  ;                                    


                                                                         
                                                                        
                                                        
/* The arguments say what not to do. 0 for __nochdir moves to the root directory and 0 for
   __noclose points the three standard descriptors at /dev/null, so daemon (0, 0) does both. The
   parent exits inside the call, and the code after it runs in the child. */
extern int daemon (int __nochdir, int __noclose)    ;




                                                                           
                                                 
/* The current directory is not moved, so a chdir to the new root has to follow, or relative paths
   still start outside it. Descriptors opened earlier keep their access too. */
extern int chroot (const char *__path)      ;

                                                                          
                                                             
/* The password sits in a static buffer that the next call reuses. Copy it if it is needed longer,
   and overwrite it once it has been used. */
extern char *getpass (const char *__prompt)  ;



                                                       

                                                                      
               
/* Waits until the file's data are passed to the disk. Text in a stdio buffer must be flushed
   first. The entry in the directory is separate, so a new file needs the same call on a descriptor
   of its directory. */
extern int fsync (int __fd);











                                              
extern long int gethostid (void);

                                                                  
extern void sync (void)  ;



                                                                         
                                                                   
/* Gives the same figure as sysconf with _SC_PAGESIZE, but as an int. */
extern int getpagesize (void)     ;


                                                
                                               
/* One more than the highest descriptor number the process can get: a result of 1024 allows 0 to
   1023. Like _SC_OPEN_MAX, it follows the soft limit. */
extern int getdtablesize (void)  ;







                                     

/* Works in both directions. A file of 10 bytes set to 4 loses its last 6, and set to 20 it gains
   10 bytes that read as zero. */
extern int truncate (const char *__file, __off_t __length)
          ;
# 1036 "/usr/include/unistd.h" 3











                                                       

/* The file position stays where it was. After 100 bytes are written and the file is cut to 0, the
   next write lands at 100 and leaves 100 zero bytes in front, unless lseek goes back first. */
extern int ftruncate (int __fd, __off_t __length)    ;


















                                                                  
                                                                  
/* Sets the end of the data segment to an address, whereas sbrk moves it by an amount. malloc uses
   the same boundary, so a program that calls malloc should leave both alone. */
extern int brk (void *__addr)    ;

                                                                        
                                                                    
                                                       
                                                       
/* Returns the old end, so sbrk (0) reports where it is and sbrk (4096) returns the start of the
   4096 new bytes. Failure is (void *) -1 and not null. */
extern void *sbrk (intptr_t __delta)  ;




                                                                         
                                                             

                                                                          
                                                                      
                                                                       
               

                                                                       
                                     
/* Passes the arguments to the kernel by call number. The dots mean that nothing converts them, so
   a value the kernel expects as a long has to be cast to long. Errors come back as -1 with errno
   set. */
extern long int syscall (long int __sysno, ...)  ;





                                                                          
                                                                          
                                                                           

                                                                       
                                                       
                                            

                                                                      
               







/* The section starts at the current file position: a __len of 0 runs to the end however far the
   file grows, and a negative one covers the bytes before the position. The lock goes when the
   process closes any descriptor of that file, and a forked child does not inherit it. */
extern int lockf (int __fd, int __cmd, __off_t __len)  ;














# 1145 "/usr/include/unistd.h" 3



                                                                   
             
/* Leaves out details not needed to read the data back, such as the time of change, which can spare
   a disk write compared with fsync. A new file length is still written. */
extern int fdatasync (int __fildes);



                                                                      
                                                                
                                                                   
                                                                  
                                                           
/* __salt chooses the method as well as the salt. To check a password, pass the stored result as
   __salt and compare what comes back with it. The result may be null, so test that before
   comparing; it is in static storage, which the next call overwrites. */
extern char *crypt (const char *__key, const char *__salt)
        ;


# 1172 "/usr/include/unistd.h" 3



                                                                 
                                                               
                 









                                                               
                                      







                                                                    
                              
/* Takes at most 256 bytes per call and fails above that, so a longer buffer is filled in pieces.
   On success the whole length has been filled, with no short counts as with read. */
int getentropy (void *__buffer, size_t __length)  
     ;


# 1210 "/usr/include/unistd.h" 3


                                                            




                                  
# 1 "/usr/include/x86_64-linux-gnu/bits/unistd_ext.h" 1 3
                                                           
                                                         
                                          

                                                                     
                                                             
                                                               
                                                                     

                                                                       
                                                                 
                                                                    
                                                  

                                                                   
                                                    
                                       





# 50 "/usr/include/x86_64-linux-gnu/bits/unistd_ext.h" 3

# 1218 "/usr/include/unistd.h" 2 3


 


# 7 "t.c" 2


                                                      
void leak (const char *s)
{
  char *data = strdup (s);
  puts (data);
}

/* Prints at most the first three bytes of s: abcdef gives abc, and ab comes out whole. The limit
   is in bytes, so a character of several bytes may be split. strndup adds the null that puts
   needs, making the copy 4 bytes at most. */
void prefix (const char *s)
{
  char *data = strndup (s, 3);

  /* strndup gives null when no memory is left, and puts must not be handed that. */
  if (data != NULL)
    {
      (void) puts (data);
    }
}

                                                                
/* Copies a stream to standard output line by line. One buffer serves all lines: getline enlarges
   it when a line is longer, which may move it, so it takes the addresses of line and n and updates
   both. The caller keeps ownership of in, which is left open. */
void lines (FILE *in)
{
  /* A null line with n at 0 asks getline to allocate the buffer. A pointer without a value would
     be taken for an existing block to resize. */
  char *line = NULL;
  size_t n = 0;

  /* Ends on -1, which stands for a read error as well as for end of file. The newline stays in
     line, which is why fputs prints it: puts would add a second one. A last line without a newline
     is printed as it is. */
  while (getline (&line, &n, in) != -1)
    {
      (void) fputs (line, stdout);
    }
  /* Needed even if no line was read, since getline may allocate before it finds the end of the
     file. When nothing was allocated line is still null, which free accepts. */
  free (line);
}

/* Starts ls with a pipe on its output, notes the pipe's descriptor number as text, closes the
   pipe, and returns the length of that text. Descriptor 3 gives 1 and descriptor 12 gives 2. main
   returns the result, so it becomes the exit status. */
int command (void)
{
  FILE *p = popen ("ls", "r");
  /* Large enough for a 32-bit int in decimal: -2147483648 is 11 characters, and the null makes 12. */
  char buf[16];
  /* Hides the function pause declared above, so within this body the name means the time to wait. */
  struct timespec pause;

  /* Both fields need a value before nanosleep reads them. 0 seconds and 1000 nanoseconds make one
     microsecond; the nanosecond field must stay between 0 and 999999999. */
  pause.tv_sec = 0;
  pause.tv_nsec = 1000;
  (void) nanosleep (&pause, NULL);
  /* Has to come before fileno and pclose below, which both need a real stream. popen gives null
     when the pipe or the process can not be made; a command the shell fails to find shows up in
     the status from pclose instead. */
  if (p == NULL)
    {
      /* Standard input normally has descriptor 0, so main then returns 0. */
      return fileno (stdin);
    }
  (void) snprintf (buf, sizeof buf, "%d", fileno (p));
  (void) pclose (p);
  /* p can be used again because pclose has finished with the first stream, whose descriptor number
     is already in buf. The new stream wraps descriptor 1, the same one that stdout writes to, but
     has a buffer of its own. */
  p = fdopen (1, "w");
  /* Picks 1 when the stream could not be made, and otherwise the number of digits in buf. The
     length is a size_t, so the cast brings it to the int that is returned. */
  return p == NULL ? 1 : (int) strlen (buf);
}

/* Reads the options first and then runs command, whose result is the exit status. For -b hello it
   prints hello before ls is started. */
int main (int argc, char **argv)
{
  /* An int and not a char, as getopt returns -1 at the end. Where plain char is unsigned, -1 would
     be stored as 255 and the loop's test would not see the end. */
  int c;

  /* In the option string a stands alone and b is followed by a colon, so b takes an argument. Each
     call handles one option and leaves its argument in optarg, which must be read before the next
     call. */
  while ((c = getopt (argc, argv, "ab:")) != -1)
    {
      /* Acts on b alone. The option a is accepted without effect, and the question mark getopt
         returns for an unknown letter passes by in the same way, so the loop goes on to the next
         option. */
      if (c == (int) 'b' && optarg != NULL)
        {
          (void) puts (optarg);
        }
    }
  /* Reached whatever the options were, since nothing in the loop leaves main. */
  return command ();
}
